#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/hub/RepairableBuildingType.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/Constants.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/SmallWidgetsDialog.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/triggers/HubBridgeAreaTrigger.h"

// The shipped camp's bridge to the expeditions: a building repaired with metal whose claim
// the expeditions record keeps, with a hint at its side for a player who could mend it.
namespace game {
namespace {

// The garage door's objective, which unlocks the expeditions.
constexpr const char* kGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";

class CampHubBridge : public session_test::HubStage {
protected:
    RepairableBuildingBehaviour& Bridge() {
        return *Named<RepairableBuildingBehaviour>("CampBridge");
    }
    HubBridgeAreaTrigger* Area() { return Named<HubBridgeAreaTrigger>("Area"); }
    void Repair() {
        Project<IInventory>().GetResource("Metal")->Add(10, "test");
        Bridge().PlaceResources("Metal", nullptr, {});
        Bridge().StartAction();
        ASSERT_TRUE(Bridge().IsRepairInProgress());
        Bridge().FinishAction();
    }
    bool Claimed() {
        return Project<ISaveDataService>()
            .LoadData<ExpeditionsSaveData>()
            ->expeditionsBridgeClaimed;
    }
    std::string Playing() {
        auto* player = Named<engine::AnimationPlayer>("CampBridge");
        const engine::AnimationClip* clip = player != nullptr ? player->CurrentClip() : nullptr;
        return clip != nullptr ? clip->name : std::string();
    }
    bool ShowsRepaired() {
        auto* repaired = Named<engine::Transform>("RepairedBridge");
        auto* broken = Named<engine::Transform>("BrokenBridge");
        return repaired != nullptr && broken != nullptr &&
               repaired->gameObject()->ActiveInHierarchy() &&
               !broken->gameObject()->ActiveInHierarchy();
    }
    bool HintShows() {
        auto* dialog = Named<SmallWidgetsDialog>("SmallWidgetsDialog");
        auto* widget = Named<engine::Transform>("FixBridgeWidget");
        return dialog != nullptr && widget != nullptr &&
               widget->gameObject()->ActiveInHierarchy() &&
               dialog->ShownType() == WidgetType::FixBridge;
    }
    void StandInTheArea() {
        Stand(Area()->transform()->Position());
        Frames(10);
    }
    void WalkAway() {
        Stand({0.0F, 0.0F, 0.0F});
        Frames(10);
    }
};

// Once the expeditions are open, the camp's bridge is the one its building type names, repaired
// in the remote hour; its claim is written to the expeditions record, swaps its broken look for
// the mended one and plays the fixed clip before idling, and the next start finds it mended and
// idling.
TEST_F(CampHubBridge, ItsClaimIsKeptByTheExpeditionsAndOutlivesTheSession) {
    ASSERT_NO_FATAL_FAILURE(Boot({kGarageDoor}));
    ASSERT_NE(Named<RepairableBuildingBehaviour>("CampBridge"), nullptr) << "the camp's bridge";
    EXPECT_EQ(Bridge().Id, Constants::CAMP_BRIDGE_REPAIRABLE_GUID);
    EXPECT_EQ(Bridge().RepairDuration(), 3600);
    EXPECT_FALSE(ShowsRepaired());
    EXPECT_FALSE(Claimed());

    ASSERT_NO_FATAL_FAILURE(Repair());
    EXPECT_TRUE(Claimed());
    EXPECT_TRUE(ShowsRepaired());
    EXPECT_EQ(Playing(), "Bridge_Fixed");
    Frames(120);
    EXPECT_EQ(Playing(), "Bridge_Idle") << "idles once the fixed clip ended";

    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(10);
    EXPECT_TRUE(Claimed());
    EXPECT_TRUE(ShowsRepaired());
    EXPECT_EQ(Playing(), "Bridge_Idle");
    EXPECT_TRUE(
        Project<IRepairableFacade>().IsAssembledOnAnyMap(RepairableBuildingType::CampHubBridge));
}

// While the expeditions are locked the bridge is left off the map and gives no hint, metal or
// none.
TEST_F(CampHubBridge, WaitsForTheExpeditions) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    ASSERT_NE(Area(), nullptr) << "the bridge has its area";
    EXPECT_FALSE(Bridge().CanBeShownInMap());
    Project<IInventory>().GetResource("Metal")->Add(1, "test");
    StandInTheArea();
    EXPECT_FALSE(HintShows());
}

// With the expeditions open the hint shows to a player holding metal, and on each visit.
TEST_F(CampHubBridge, ItsHintShowsToAPlayerWithMetalOnceTheExpeditionsAreOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot({kGarageDoor}));
    ASSERT_NE(Area(), nullptr) << "the bridge has its area";
    EXPECT_TRUE(Bridge().CanBeShownInMap());
    StandInTheArea();
    EXPECT_FALSE(HintShows()) << "no metal held";
    WalkAway();
    Project<IInventory>().GetResource("Metal")->Add(1, "test");
    StandInTheArea();
    EXPECT_TRUE(HintShows());
    WalkAway();
    EXPECT_FALSE(HintShows());
    StandInTheArea();
    EXPECT_TRUE(HintShows()) << "back on the next visit";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "SmallWidgets"));
}

}  // namespace
}  // namespace game
