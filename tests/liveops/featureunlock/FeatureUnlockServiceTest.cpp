/*
 * Checks when a feature counts as unlocked, from the configured requirement list down to the
 * single requirement. Each test writes a requirement list for Charms into a copy of the shipped
 * data, loads it and builds the service over fakes for buildings, objectives, checkpoints and
 * zones. Progress is then set in those fakes, and the service is asked again without being
 * rebuilt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "liveops/featureunlock/FeatureUnlockService.h"
#include "support/CompletedObjectives.h"
#include "support/NullZonesFacade.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/liveops/LiveOpsDoubles.h"

namespace game::liveops_test {
namespace {

constexpr const char* kObjective = "0d6d0f3e-objective";
constexpr const char* kCheckpoint = "camp_checkpoint";

// The value goes into the JSON as it stands, so a string must bring its own quotes. Requirement(2,
// "objectiveId", "\"x\"") gives {"requirementTypeId": 2, "objectiveId": "x"}.
std::string Requirement(int kind, const std::string& field, const std::string& value) {
    return R"({"requirementTypeId": )" + std::to_string(kind) + R"(, ")" + field + R"(": )" +
           value + "}";
}

class Zones final : public test_support::NullZonesFacade {
public:
    // Throwing turns any unexpected use of the maps into a test failure.
    IMapsService& MapsService() override { throw std::logic_error("no maps"); }
};

// Gates over a copy of the shipped data whose Charms configuration lists the test's
// requirements, with the progress the test sets.
class FeatureUnlocks : public ::testing::Test {
protected:
    // The order matters: the file is written before the rig loads the data, and the service is
    // built last because it takes the loaded config service. Call this before using rig or
    // service, which are empty until then.
    void Configure(const std::vector<std::string>& requirements) {
        std::string list;
        for (const std::string& r : requirements) {
            list += (list.empty() ? "" : ", ") + r;
        }
        data.Write(
            "configs/unlocks/UnlockCharms.json",
            R"({"typeId": 6, "widgetPrefab": "FeatureUnlockWidget", "unlockRequirements": [)" +
                list + "]}");
        rig.emplace(data.Root());
        rig->service.Load();
        service.emplace(buildings, objectives, rig->service, checkpoints, zones);
    }

    config_test::DataCopy data;
    std::optional<config_test::ServiceRig> rig;
    AssembledBuildings buildings;
    test_support::CompletedObjectives objectives;
    Checkpoints checkpoints;
    Zones zones;
    // Declared last so that it is destroyed first, before the configs and fakes it was built from.
    std::optional<FeatureUnlockService> service;
};

TEST_F(FeatureUnlocks, AnEmptyListIsUnlockedFromTheStart) {
    Configure({});
    EXPECT_TRUE(service->IsUnlocked(FeatureTypeId::Charms));
}

TEST_F(FeatureUnlocks, AFeatureUnlocksOnceItsLastRequirementIsMet) {
    Configure({Requirement(2, "objectiveId", std::string("\"") + kObjective + "\""),
               Requirement(3, "checkpoint", std::string("\"") + kCheckpoint + "\"")});
    objectives.done.insert(kObjective);
    // One of two requirements is met, which is not enough: all of them must hold.
    EXPECT_FALSE(service->IsUnlocked(FeatureTypeId::Charms));
    checkpoints.CompleteCheckpoint(kCheckpoint);
    EXPECT_TRUE(service->IsUnlocked(FeatureTypeId::Charms));
}

TEST_F(FeatureUnlocks, AnUnknownKindStaysLockedAndSaysSoOnEveryAsk) {
    // The unknown kind stands beside a requirement that is met, so it alone keeps the feature
    // locked.
    Configure({R"({"requirementTypeId": 0})",
               Requirement(2, "objectiveId", std::string("\"") + kObjective + "\"")});
    objectives.done.insert(kObjective);
    engine::LogCapture log;
    EXPECT_FALSE(service->IsUnlocked(FeatureTypeId::Charms));
    EXPECT_FALSE(service->IsUnlocked(FeatureTypeId::Charms));
    // Two asks give two messages; the problem is not reported just once.
    EXPECT_EQ(log.Count("Requirement type Unknown can't be handled"), 2);
}

TEST_F(FeatureUnlocks, AFeatureWithoutConfigurationIsLockedAndNamed) {
    Configure({});
    engine::LogCapture log;
    EXPECT_FALSE(service->IsUnlocked(FeatureTypeId::Unknown));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "FeatureUnlock config for id Unknown was not found"));
}

// Each kind asks its own source; a building of type Default never counts and is not asked.
TEST_F(FeatureUnlocks, EachKindAsksItsOwnProgress) {
    Configure({});
    // Default is deliberately listed as assembled. If the service did ask about it, the answer
    // would be yes and the case expecting false would fail.
    buildings.assembled = {RepairableBuildingType::Garage, RepairableBuildingType::Default};
    objectives.done.insert(kObjective);
    checkpoints.done.insert(kCheckpoint);
    struct Case {
        FeatureUnlockRequirement requirement;
        bool met;
    };
    const auto make = [](FeatureUnlockRequirementTypeId kind) {
        FeatureUnlockRequirement r;
        r.requirementTypeId = kind;
        return r;
    };
    FeatureUnlockRequirement garage = make(FeatureUnlockRequirementTypeId::RepairableBuilding);
    garage.repairableBuildingType = RepairableBuildingType::Garage;
    FeatureUnlockRequirement bunker = garage;
    bunker.repairableBuildingType = RepairableBuildingType::Bunker;
    FeatureUnlockRequirement none = garage;
    none.repairableBuildingType = RepairableBuildingType::Default;
    FeatureUnlockRequirement objective = make(FeatureUnlockRequirementTypeId::Objective);
    objective.objectiveId = kObjective;
    FeatureUnlockRequirement otherObjective = objective;
    otherObjective.objectiveId = "another";
    FeatureUnlockRequirement checkpoint = make(FeatureUnlockRequirementTypeId::Checkpoint);
    checkpoint.checkpoint = kCheckpoint;
    FeatureUnlockRequirement zone = make(FeatureUnlockRequirementTypeId::IsZoneAllLevelsCompleted);
    const std::vector<Case> cases{{garage, true},    {bunker, false},         {none, false},
                                  {objective, true}, {otherObjective, false}, {checkpoint, true},
                                  {zone, false}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Requirements are passed in directly, so the configured list plays no part. The index in
        // the message tells which of the cases failed.
        EXPECT_EQ(service->IsRequirementMet(cases[i].requirement), cases[i].met) << "case " << i;
    }
    // Only the garage and bunker cases reach the buildings.
    EXPECT_EQ(buildings.asked, 2) << "the Default building is never asked about";
}

TEST_F(FeatureUnlocks, TheShippedExpeditionsWaitForTheGarageDoor) {
    // Only the Charms file is rewritten, so Expeditions keeps its shipped requirements.
    Configure({});
    EXPECT_FALSE(service->IsUnlocked(FeatureTypeId::Expeditions));
    objectives.done.insert("9a70fb47-9290-4312-b302-65202970b5a4");
    EXPECT_TRUE(service->IsUnlocked(FeatureTypeId::Expeditions));
}

}  // namespace
}  // namespace game::liveops_test
