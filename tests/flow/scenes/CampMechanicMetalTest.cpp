#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/Constants.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"

// The mechanic's Metal, on the shipped camp: past the water valve the story asks for 10 Metal,
// which the trader offers for wood, then for the Metal brought to the mechanic, handed over
// with the popup beside him.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_mechanic_metal {
namespace {

using camp_story_end::kMechanicDeliveryObjective;

class CampMechanicMetal : public session_test::HubStage {
protected:
    Objective* CurrentStep() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    bool CurrentIs(const char* id) {
        return session->RunUntil(
            [&] { return CurrentStep() != nullptr && CurrentStep()->Id() == id; }, 300, kFrame);
    }
    // The popup beside the mechanic once the player stands at him, or none while it is hidden.
    DefaultBaseModularPopup* ShownPopup() {
        auto* display = Named<ModularPopupDisplay>("MechanicDeliveryPopup");
        EXPECT_NE(display, nullptr) << "placed at the mechanic";
        if (display == nullptr || !display->gameObject()->ActiveInHierarchy()) {
            return nullptr;
        }
        Stand(display->transform()->Position());
        Frames(5);
        auto* popup = dynamic_cast<DefaultBaseModularPopup*>(display->ModularPopup());
        return popup != nullptr && popup->gameObject()->ActiveInHierarchy() ? popup : nullptr;
    }
    void BootAndTapTheMetalTrade(const std::vector<std::string>& done) {
        ASSERT_NO_FATAL_FAILURE(Boot(done));
        ASSERT_TRUE(CurrentIs(camp_story_end::kMetalTradeObjective)) << "the deal stays done";
        EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(
            std::string(Constants::TRADER_UNLOCKED_OBJECTIVE)));

        CurrentStep()->OnObjectiveClicked();

        ASSERT_NE(CurrentStep()->FollowTarget(), nullptr) << "the trader is found";
        EXPECT_EQ(CurrentStep()->FollowTarget()->gameObject()->Name(), "Trader");
        EXPECT_TRUE(session->RunUntil(
            [&] { return Project<ICinematicsService>().IsCameraPanning(); }, 60, kFrame))
            << "the camera pans to him";
    }
    int Metal() {
        const Resource* metal = Project<IInventory>().GetResource("Metal");
        return metal != nullptr ? metal->Amount() : 0;
    }
};

// The trade step counts the Metal held, whatever brought it, and 10 held move the story on to
// the mechanic.
TEST_F(CampMechanicMetal, TheMetalTradeCountsTheMetalHeldUntilTenMoveTheStoryOn) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheMetalTrade()));
    ASSERT_TRUE(CurrentIs(camp_story_end::kMetalTradeObjective));
    EXPECT_EQ(CurrentStep()->Name(), "Trade for 10 Metal");
    EXPECT_EQ(CurrentStep()->GetPointsRequirement(), 10);

    Project<IInventory>().GetResource("Metal")->Add(4 - Metal(), "test");
    EXPECT_TRUE(
        session->RunUntil([&] { return CurrentStep()->PointsCollected() == 4; }, 60, kFrame));
    Project<IInventory>().GetResource("Metal")->Add(6, "trade");
    ASSERT_TRUE(CurrentIs(kMechanicDeliveryObjective));
    EXPECT_EQ(Metal(), 10) << "the step only counts";
}

// The first deal with the trader unlocks him: a tap on the Metal trade then leads the camera to
// the trader, who offers the Metal.
TEST_F(CampMechanicMetal, PastTheFirstDealATapOnTheMetalTradeLeadsToTheTrader) {
    ASSERT_NO_FATAL_FAILURE(BootAndTapTheMetalTrade(camp_story_end::StoryToTheMetalTrade()));
}

// A save that recorded that deal under the step's earlier id keeps it done, and the trader is
// found all the same.
TEST_F(CampMechanicMetal, AFirstDealRecordedUnderItsEarlierIdStaysDoneAndUnlocksTheTrader) {
    std::vector<std::string> done = camp_story_end::StoryToTheMetalTrade();
    std::replace(done.begin(), done.end(), std::string(Constants::TRADER_UNLOCKED_OBJECTIVE),
                 std::string("97382a0f-c6b5-4838-aeee-0c5c1bf1c33a"));
    ASSERT_NO_FATAL_FAILURE(BootAndTapTheMetalTrade(done));
}

// Before the step the mechanic offers nothing.
TEST_F(CampMechanicMetal, BeforeTheStepTheMechanicShowsNoPopup) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::kStoryToTheNests));
    ASSERT_TRUE(CurrentIs(camp_story_end::kFuseBoxObjective));
    EXPECT_EQ(ShownPopup(), nullptr) << "nothing to bring yet";
}

// While the step is asked for, the popup's button hands the Metal over only once the player
// holds all 10, which it takes; the story moves on to the truck and the popup goes.
TEST_F(CampMechanicMetal, TheMechanicTakesHisTenMetalThroughThePopupBesideHim) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheMechanic()));
    ASSERT_TRUE(CurrentIs(kMechanicDeliveryObjective));
    EXPECT_EQ(CurrentStep()->Name(), "Bring the mechanic 10 Metal");
    ASSERT_NE(CurrentStep()->FollowTarget(), nullptr);
    EXPECT_EQ(CurrentStep()->FollowTarget()->gameObject()->Name(), "Mechanic");

    Project<IInventory>().GetResource("Metal")->Add(4 - Metal(), "test");
    DefaultBaseModularPopup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    popup->PrimaryButton()->ForceClick();
    Frames(10);
    EXPECT_TRUE(CurrentIs(kMechanicDeliveryObjective)) << "4 Metal are not enough";
    EXPECT_EQ(Metal(), 4) << "nothing is taken";

    Project<IInventory>().GetResource("Metal")->Add(8, "test");
    popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    popup->PrimaryButton()->ForceClick();
    ASSERT_TRUE(CurrentIs(camp_story_end::kTruckLevelObjective));
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kMechanicDeliveryObjective));
    EXPECT_EQ(Metal(), 2) << "the mechanic takes his 10";
    EXPECT_EQ(ShownPopup(), nullptr) << "the popup goes with the step";
}

}  // namespace
}  // namespace game::camp_mechanic_metal
