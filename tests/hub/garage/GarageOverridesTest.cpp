/*
 * Checks how a list of overrides is applied to the garage config: in order, each as a whole or not
 * at all. The fixture builds a small config by hand and passes its own key lookup to the code
 * under test, so an unknown resource key can be provoked. The tests then compare the objectives
 * and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/GarageConfig.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Level 0 with two objectives (1 gear, 60 s, 5 Wood; 2 gears, 120 s, 5 Metal), "Wood" and
// "Metal" known, any other key unknown.
class GarageOverrides : public ::testing::Test {
protected:
    GarageOverrides() {
        for (const char* key : {"Wood", "Metal"}) {
            auto resource = std::make_shared<ResourceConfig>();
            resource->key = key;
            resources.push_back(resource);
        }
        CarLevelConfig level;
        level.objectives = {Objective(1, 60, "Wood", 5), Objective(2, 120, "Metal", 5)};
        garage.carLevels.push_back(level);
    }
    CarLevelObjectivesConfig Objective(int reward, int seconds, const std::string& key,
                                       int amount) {
        CarLevelObjectivesConfig objective;
        objective.reward = reward;
        objective.objectiveDurationInSeconds = seconds;
        ResourcePack pack;
        // The reference carries both the key and the resolved resource, since the tests read the
        // key back through the resource.
        pack.resource = engine::AssetRef<ResourceBaseConfig>(key, Find(key));
        pack.amount = amount;
        objective.requiredResources.push_back(pack);
        return objective;
    }
    std::shared_ptr<const ResourceBaseConfig> Find(const std::string& key) {
        for (const auto& resource : resources) {
            if (resource->key == key) {
                return resource;
            }
        }
        // A null result marks an unknown key, and an override that uses one is rejected.
        return nullptr;
    }
    const CarLevelObjectivesConfig& At(int o) { return garage.carLevels[0].objectives[o]; }
    // Changes the fixture's garage in place, so results of one call are still there for the next.
    void Apply(std::vector<CarLevelObjectivesOverride> overrides) {
        GarageConfigTools::ApplyGarageConfigOverride(
            garage, overrides, [this](const std::string& key) { return Find(key); });
    }

    engine::LogCapture log;
    std::vector<std::shared_ptr<ResourceConfig>> resources;
    GarageConfig garage;
};

TEST_F(GarageOverrides, AFailingOverrideChangesNothingAndTheOthersStillApply) {
    struct Case {
        const char* name;
        CarLevelObjectivesOverride change;
        const char* logged;
    };
    // The values are level index, objective index, reward, seconds and packs. The log shows the
    // level as index + 1 but the objective index as it is, so level 3 reads "lvl 4 number 0". In
    // the last case a valid Wood pack precedes the unknown key, and it must not be applied either.
    const std::vector<Case> cases = {
        {"no such objective",
         {0, 2, 9, 9, {}},
         "Garage objective lvl 1 number 2 override is failed"},
        {"no such level", {3, 0, 9, 9, {}}, "Garage objective lvl 4 number 0 override is failed"},
        {"a key without resource",
         {0, 0, 9, 9, {{"Wood", 1}, {"Unobtainium", 1}}},
         "Garage objective lvl 1 number 0 override is failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's log outlives each case, so it is emptied to keep an earlier message from
        // satisfying this check.
        log.Clear();
        // The failing override goes first, so the second one takes effect only if the failure does
        // not stop the list.
        Apply({c.change, {0, 1, 7, 30, {{"Wood", 2}}}});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(At(0).reward, 1);
        EXPECT_EQ(At(0).objectiveDurationInSeconds, 60);
        ASSERT_EQ(At(0).requiredResources.size(), 1U);
        EXPECT_EQ(At(0).requiredResources[0].resource.Get()->key, "Wood");
        EXPECT_EQ(At(0).requiredResources[0].amount, 5);
        EXPECT_EQ(At(1).reward, 7);
        EXPECT_EQ(At(1).objectiveDurationInSeconds, 30);
        EXPECT_EQ(At(1).requiredResources[0].amount, 2);
    }
}

TEST_F(GarageOverrides, IndicesAloneGiveTheDefaultsAndTheLaterOverrideWins) {
    CarLevelObjectivesOverride indicesOnly;
    indicesOnly.levelIndex = 0;
    indicesOnly.objectiveIndex = 1;
    // The first two both target objective 0. The later one replaces reward, duration and packs, so
    // the first pack is Wood and not Metal. The third sets only its indices.
    Apply({{0, 0, 4, 10, {{"Metal", 3}}}, {0, 0, 6, 20, {{"Wood", 1}}}, indicesOnly});
    // Fields left unset do not keep the configured 120 s, 2 gears and Metal: they become 180 s, 0
    // gears and no packs.
    EXPECT_EQ(At(1).objectiveDurationInSeconds, 180);
    EXPECT_EQ(At(1).reward, 0);
    EXPECT_TRUE(At(1).requiredResources.empty());
    EXPECT_EQ(At(0).reward, 6);
    EXPECT_EQ(At(0).objectiveDurationInSeconds, 20);
    EXPECT_EQ(At(0).requiredResources[0].resource.Get()->key, "Wood");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "override is failed"));
}

}  // namespace
}  // namespace game
