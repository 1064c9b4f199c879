#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/RepairableBuildingType.h"
#include "foundation/contracts/items/IInventory.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"

// The shipped camp's merchant table: repaired with Wood once the expeditions are open, its claim
// opens the merchant's room and makes the merchant cheer.
namespace game {
namespace {

// The garage door's objective, which unlocks the expeditions.
constexpr const char* kGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";

class CampHubMerchantTable : public session_test::HubStage {
protected:
    RepairableBuildingBehaviour* Table() {
        return Named<RepairableBuildingBehaviour>("MerchantTable");
    }
    bool DoorBlocks() {
        auto* door = Named<engine::BoxCollider>("MerchantRoomDoor");
        return door != nullptr && door->Enabled();
    }
    std::string MerchantPlays() {
        auto* player = Named<engine::AnimationPlayer>("Merchant");
        const engine::AnimationClip* clip = player != nullptr ? player->CurrentClip() : nullptr;
        return clip != nullptr ? clip->name : std::string();
    }
};

// Once the expeditions are open the table is the merchant table its type names, repaired in the
// remote half hour, and while broken its door blocks the merchant's room. Its claim opens the room
// and the merchant cheers; the next start finds the room open.
TEST_F(CampHubMerchantTable, ItsClaimOpensTheMerchantsRoomForGood) {
    ASSERT_NO_FATAL_FAILURE(Boot({kGarageDoor}));
    ASSERT_NE(Table(), nullptr) << "the camp holds the merchant's table";
    EXPECT_EQ(Table()->repairableBuildingType, RepairableBuildingType::MerchantTable);
    EXPECT_EQ(Table()->RepairDuration(), 1800);
    EXPECT_TRUE(Table()->CanBeShownInMap());
    EXPECT_TRUE(DoorBlocks());

    Project<IInventory>().GetResource("Wood")->Add(10, "test");
    Table()->PlaceResources("Wood", nullptr, {});
    Table()->StartAction();
    ASSERT_TRUE(Table()->IsRepairInProgress());
    Table()->FinishAction();
    EXPECT_FALSE(DoorBlocks());
    EXPECT_EQ(MerchantPlays(), "Merchant_Cheer");

    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(10);
    EXPECT_TRUE(Table()->Assembled());
    EXPECT_FALSE(DoorBlocks()) << "opened at once for a table mended earlier";
}

// While the expeditions are locked the table is off the map and the room stays shut.
TEST_F(CampHubMerchantTable, WaitsForTheExpeditions) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    ASSERT_NE(Table(), nullptr);
    EXPECT_FALSE(Table()->CanBeShownInMap());
    EXPECT_TRUE(DoorBlocks());
}

}  // namespace
}  // namespace game
