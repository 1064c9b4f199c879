#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IInventory.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The container at the camp's north edge, on the shipped camp: its roof holds a stash that only
// the rebuilt ladder leads to, and the ladder's claim puts the player up there.
// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_container_ladder {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr float kRoofHeight = 2.4F;
// The player's controller keeps its skin's width above what it stands on.
constexpr float kSkin = 0.1F;

class CampHubContainerLadder : public session_test::HubStage {
protected:
    ~CampHubContainerLadder() override { engine::Input::ResetForTests(); }

    RepairableBuildingBehaviour& Ladder() {
        auto* ladder = Named<RepairableBuildingBehaviour>("ContainerLadder");
        EXPECT_NE(ladder, nullptr);
        return *ladder;
    }
    engine::Transform& Part(const char* name) {
        auto* part = Named<engine::Transform>(name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    ResourceBehaviour& Crate(const char* name) {
        auto* crate = Named<ResourceBehaviour>(name);
        EXPECT_NE(crate, nullptr) << name;
        return *crate;
    }
    // Whether the camp's path-finding grid lets a walker through the cell holding the point.
    static bool GridOpensAt(const engine::Vector3& point) {
        engine::NavigationSystem* navigation = engine::NavigationSystem::Active();
        const engine::GridGraph* grid = navigation != nullptr ? navigation->GraphAt(0) : nullptr;
        const std::optional<engine::GridNode> node =
            grid != nullptr ? grid->NodeContaining(point) : std::nullopt;
        EXPECT_TRUE(node.has_value()) << "the camp's grid covers the ladder's foot";
        return node.has_value() && node->walkable;
    }
    int Held(const char* resource) { return Project<IInventory>().GetResource(resource)->Amount(); }
    void RepairAndClaim() {
        Project<IInventory>().GetResource("Wood")->Add(5, "test");
        Project<IInventory>().GetResource("WoodenPlank")->Add(3, "test");
        Ladder().PlaceResources("Wood", nullptr, {});
        Ladder().PlaceResources("WoodenPlank", nullptr, {});
        Ladder().StartAction();
        ASSERT_TRUE(Ladder().IsRepairInProgress()) << "3 planks and 5 wood are its price";
        Ladder().FinishAction();
        ASSERT_TRUE(Ladder().Assembled());
    }
    bool OnTheRoof() const {
        return std::abs(player->transform()->Position().y - kRoofHeight) < kSkin;
    }
};

// Standing at the broken ladder the player is offered its repair; its claim stands the player
// idle on the container's roof, where the roof holds, and the grid is scanned anew around the
// ladder, so the cell its broken pieces blocked is open again.
TEST_F(CampHubContainerLadder, ItsClaimStandsThePlayerIdleOnTheRoofAndRescansTheGrid) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    const engine::Vector3 pieces = Part("BrokenLadder").Position();
    EXPECT_FALSE(GridOpensAt(pieces)) << "the broken ladder lies across its cell";
    Stand(Ladder().transform()->Position());
    Frames(150);
    ASSERT_NE(Ladder().Proximity(), nullptr);
    EXPECT_TRUE(Ladder().Proximity()->PlayerInActivatedTrigger());
    EXPECT_EQ(Ladder().RepairDuration(), 3600) << "the default repair time";

    ASSERT_NO_FATAL_FAILURE(RepairAndClaim());
    const engine::Vector3 landing = Part("RoofLanding").Position();
    EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), landing), 0.01F);
    EXPECT_TRUE(player->gameObject()->ActiveInHierarchy());
    auto* animation = player->GetPlugin<PlayerAnimation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->PlayingLocomotion()) << "idle, not caught mid-swing";
    EXPECT_FALSE(Part("BrokenLadder").gameObject()->ActiveSelf());
    EXPECT_TRUE(Part("RepairedLadder").gameObject()->ActiveSelf());

    Frames(60);
    EXPECT_TRUE(OnTheRoof()) << "y " << player->transform()->Position().y;
    EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), landing), 0.05F)
        << "standing still where the ladder led";
    EXPECT_TRUE(GridOpensAt(pieces)) << "rescanned without the broken pieces";
}

// The stash on the roof is out of reach from the ground; from the roof the player gathers it,
// and walking off the roof's edge brings the player back down into the camp.
TEST_F(CampHubContainerLadder, TheRoofsStashIsGatheredUpThereAndItsEdgeLeadsBackDown) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    ResourceBehaviour& wood = Crate("RoofCrate A");
    ResourceBehaviour& planks = Crate("RoofCrate B");
    // Against the container's wall, under the crate.
    const engine::Vector3 belowTheWood{wood.transform()->Position().x, 0.0F,
                                       Ladder().transform()->Position().z + 0.35F};
    Stand(belowTheWood);
    Frames(240);
    EXPECT_EQ(wood.CurrentHealth(), 20) << "out of reach from the ground";

    ASSERT_NO_FATAL_FAILURE(RepairAndClaim());
    const int heldWood = Held("Wood");
    const int heldPlanks = Held("WoodenPlank");
    ASSERT_TRUE(session->RunUntil([&] { return wood.IsDead() && planks.IsDead(); }, 1200, kFrame))
        << "health " << wood.CurrentHealth() << " and " << planks.CurrentHealth();
    EXPECT_TRUE(session->RunUntil(
        [&] { return Held("Wood") >= heldWood + 4 && Held("WoodenPlank") >= heldPlanks + 4; }, 900,
        kFrame))
        << "two stages of 2 from each crate";
    EXPECT_TRUE(OnTheRoof());

    engine::Input::SetAxis("Horizontal", 0.0F);
    engine::Input::SetAxis("Vertical", -1.0F);
    Frames(60);
    engine::Input::SetAxis("Vertical", 0.0F);
    Frames(30);
    const engine::Vector3 down = player->transform()->Position();
    EXPECT_LT(down.y, kSkin) << "back on the camp's ground";
    EXPECT_LT(down.z, Ladder().transform()->Position().z) << "in front of the container";
    const engine::CharacterController* controller = player->Movement().characterController.Get();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsGrounded());
}

// A ladder claimed in an earlier visit stands rebuilt, and the next start leaves the player
// where the camp puts a player, on the ground.
TEST_F(CampHubContainerLadder, ALadderClaimedEarlierStandsRebuiltAndMovesNobodyAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    ASSERT_NO_FATAL_FAILURE(RepairAndClaim());
    ASSERT_NO_FATAL_FAILURE(Reboot());
    EXPECT_TRUE(Ladder().Assembled());
    EXPECT_TRUE(Part("RepairedLadder").gameObject()->ActiveSelf());
    Frames(30);
    EXPECT_LT(player->transform()->Position().y, kSkin);
}

}  // namespace
}  // namespace game::camp_container_ladder
