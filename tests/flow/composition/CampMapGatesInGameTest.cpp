#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "hub/maps/MapDialog.h"
#include "hub/maps/MapInterestPointGates.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

constexpr const char* kToolUpgradeObjective = "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64";

// The camp's map, opened in the shipped camp: the gate at the back of the workshop is marked
// with the tool level it asks for once the tool upgrade has opened the workshop, and not before.
class CampMapGates : public session_test::Session {
protected:
    // The gates points the opened map placed.
    std::vector<MapInterestPointGates*> OpenTheMap() {
        session->Start();
        if (!RunUntilState("HarvestingState")) {
            ADD_FAILURE() << "the camp did not start";
            return {};
        }
        auto* map = SceneUi().GetDialog<MapDialog>();
        if (map == nullptr) {
            ADD_FAILURE() << "the camp has no map";
            return {};
        }
        map->Open();
        if (!session->RunUntil(
                [&] { return log.Contains(engine::LogLevel::Info, "interest points placed"); }, 120,
                1.0F / 60.0F)) {
            ADD_FAILURE() << "the map placed no interest points";
        }
        return session->World().FindObjectsOfType<MapInterestPointGates>();
    }
};

TEST_F(CampMapGates, TheOpenedWorkshopsGateIsMarkedWithTheToolLevelItAsksFor) {
    StoreHubPlayer({kToolUpgradeObjective});
    const std::vector<MapInterestPointGates*> gates = OpenTheMap();
    ASSERT_EQ(gates.size(), 1U);
    EXPECT_EQ(gates[0]->InfoText(), "Level 2");
}

TEST_F(CampMapGates, TheLockedWorkshopsGateIsNotOnTheMap) {
    StoreHubPlayer();
    EXPECT_TRUE(OpenTheMap().empty());
}

}  // namespace
}  // namespace game
