#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/dialogs/PlainDialogs.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The jetty toward the island, on the shipped camp: a side building the player may repair once
// the garage door is open, whose claim tells that the way beyond is still to come.
// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_island_jetty {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

class CampHubIslandJetty : public session_test::HubStage {
protected:
    RepairableBuildingBehaviour& Jetty() {
        auto* jetty = Named<RepairableBuildingBehaviour>("IslandJetty");
        EXPECT_NE(jetty, nullptr);
        return *jetty;
    }
    ComingSoonDialog& ComingSoon() {
        auto* dialog = SceneUi().GetDialog<ComingSoonDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // The dialog's line of that object name, as the player reads it.
    std::string Reads(const char* path) {
        engine::Transform* line = ComingSoon().transform()->Find(path);
        engine::Text* text =
            line != nullptr ? line->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "";
    }
    void RepairAndClaim() {
        Project<IInventory>().GetResource("Wood")->Add(10, "test");
        Project<IInventory>().GetResource("WoodenPlank")->Add(5, "test");
        Jetty().PlaceResources("Wood", nullptr, {});
        Jetty().PlaceResources("WoodenPlank", nullptr, {});
        Jetty().StartAction();
        ASSERT_TRUE(Jetty().IsRepairInProgress()) << "5 planks and 10 wood are its price";
        Jetty().FinishAction();
        ASSERT_TRUE(Jetty().Assembled());
    }
};

// Standing at the jetty the player is offered its repair; until the claim nothing says what
// lies beyond; the claim opens the coming-soon dialog, which its button closes.
TEST_F(CampHubIslandJetty, ItsClaimTellsThePlayerThatTheWayBeyondIsStillToCome) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    Stand(Jetty().transform()->Position());
    Frames(150);
    ASSERT_NE(Jetty().Proximity(), nullptr);
    EXPECT_TRUE(Jetty().Proximity()->PlayerInActivatedTrigger());
    EXPECT_EQ(Jetty().RepairDuration(), 3600) << "the default repair time";
    EXPECT_FALSE(ComingSoon().IsActive());

    ASSERT_NO_FATAL_FAILURE(RepairAndClaim());
    ASSERT_TRUE(session->RunUntil([&] { return ComingSoon().IsActive(); }, 60, kFrame));
    EXPECT_EQ(Reads("Panel/Title"), "Coming soon");
    EXPECT_EQ(Reads("Panel/Info"),
              "The way on is ready. What lies beyond opens in a later update.");
    EXPECT_EQ(Reads("Panel/Close/Label"), "OK");

    ASSERT_NE(ComingSoon().closeButton.Get(), nullptr);
    ComingSoon().closeButton->OnClick.Raise();
    EXPECT_TRUE(session->RunUntil([&] { return !ComingSoon().IsActive(); }, 120, kFrame));
}

// A jetty claimed in an earlier visit stands repaired and says nothing more at the next start.
TEST_F(CampHubIslandJetty, AJettyClaimedEarlierStandsRepairedAndStaysQuiet) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    ASSERT_NO_FATAL_FAILURE(RepairAndClaim());
    ASSERT_NO_FATAL_FAILURE(Reboot());
    EXPECT_TRUE(Jetty().Assembled());
    Stand(Jetty().transform()->Position());
    Frames(150);
    EXPECT_FALSE(ComingSoon().IsActive());
}

}  // namespace
}  // namespace game::camp_island_jetty
