#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/Constants.h"
#include "hub/buildings/BuildingVisibilityByObjective.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/IBuildingVisibilityService.h"

// The garage's roof, on the shipped camp: a plain roof while the garage door is broken, one
// the player stands under inside the garage once the door's step is done.
// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_garage_roof {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
// Beside the truck, inside the garage.
constexpr engine::Vector3 kInTheGarage{-8.0F, 0.0F, -13.0F};
constexpr engine::Vector3 kInTheYard{0.0F, 0.0F, -14.0F};

class CampHubGarageRoof : public session_test::HubStage {
protected:
    int RoofLayer() {
        auto* roof = Named<BuildingVisibilityByObjective>("GarageRoof");
        EXPECT_NE(roof, nullptr);
        return roof != nullptr ? roof->gameObject()->Layer() : -1;
    }
    bool UnderARoofAt(const engine::Vector3& at) {
        Stand(at);
        Frames(2);
        return Project<IBuildingVisibilityService>().IsPlayerInBuilding();
    }
};

TEST_F(CampHubGarageRoof, WhileTheDoorIsBrokenTheRoofIsAPlainOne) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    EXPECT_EQ(RoofLayer(), Constants::DEFAULT_LAYER);
    EXPECT_FALSE(UnderARoofAt(kInTheGarage));
}

// The claim of the door's repair completes its step, and from then on the player beside the
// truck stands under the garage's roof, and in the yard under none; a later start keeps it so.
TEST_F(CampHubGarageRoof, TheDoorsClaimMakesTheRoofOneThePlayerStandsUnder) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* door = Named<RepairableBuildingBehaviour>("GarageDoor");
    ASSERT_NE(door, nullptr);
    Project<IInventory>().GetResource("Wood")->Add(10, "test");
    door->PlaceResources("Wood", nullptr, {});
    door->StartAction();
    ASSERT_TRUE(door->IsRepairInProgress());
    door->FinishAction();
    ASSERT_TRUE(session->RunUntil([&] { return RoofLayer() == Constants::HIDABLE_BUILDING_LAYER; },
                                  120, kFrame));
    EXPECT_TRUE(UnderARoofAt(kInTheGarage));
    EXPECT_FALSE(UnderARoofAt(kInTheYard));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    EXPECT_EQ(RoofLayer(), Constants::HIDABLE_BUILDING_LAYER);
    EXPECT_TRUE(UnderARoofAt(kInTheGarage));
}

}  // namespace
}  // namespace game::camp_garage_roof
