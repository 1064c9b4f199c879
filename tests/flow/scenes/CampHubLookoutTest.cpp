#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/CampObjectivesRuns.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/core/Button.h"
#include "ui/input/IInputService.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"

namespace game {
namespace {

class CampHubLookout : public session_test::HubStage {
protected:
    // Stands at the lookout, presses its button and waits for the tour to end.
    void TakeTheTour() {
        Stand(Named<engine::Transform>("CampLookout")->Position());
        ASSERT_NE(Popup(), nullptr);
        Popup()->PrimaryButton()->ForceClick();
        ICinematicsService& cinematics = Project<ICinematicsService>();
        ASSERT_TRUE(session->RunUntil([&] { return cinematics.IsShowingCinematic(); }, 60, kFrame));
        ASSERT_TRUE(
            session->RunUntil([&] { return !cinematics.IsShowingCinematic(); }, 600, kFrame));
    }
    DefaultBaseModularPopup* Popup() {
        auto* display = Named<ModularPopupDisplay>("CampLookout");
        return display != nullptr ? dynamic_cast<DefaultBaseModularPopup*>(display->ModularPopup())
                                  : nullptr;
    }
};

// Stood at, the camp's lookout offers a look around: its button hides the popup and plays a
// camera tour over the camp with the lookout's roof out of the shot; the player comes down at
// the lookout's foot, out of its popup's reach, and gets the game back with the roof in place.
TEST_F(CampHubLookout, ItsButtonPlaysATourOverTheCampWithoutTheRoofInTheShot) {
    ASSERT_NO_FATAL_FAILURE(Boot({camp_runs::kDoorObjective}));
    ICinematicsService& cinematics = Project<ICinematicsService>();
    std::vector<std::string> played;
    const engine::ScopedSubscription started(cinematics.OnCinematicStart(), [&](Cinematic& c) {
        played.push_back(c.gameObject()->Name());
    });
    DefaultBaseModularPopup* popup = Popup();
    auto* roof = Named<engine::Transform>("LookoutRoof");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(roof, nullptr);
    ASSERT_NE(Named<engine::Transform>("LookoutFoot"), nullptr);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "hidden until the player comes by";

    Stand(Named<engine::Transform>("CampLookout")->Position());
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->titleText->GetText(), "Camp lookout");
    EXPECT_EQ(popup->PrimaryButton()->GetText(), "Look around");
    EXPECT_TRUE(played.empty()) << "nothing plays before the press";
    popup->PrimaryButton()->ForceClick();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    ASSERT_TRUE(session->RunUntil([&] { return !played.empty(); }, 60, kFrame));
    EXPECT_EQ(played, std::vector<std::string>{"CampLookoutTour"});
    EXPECT_FALSE(roof->gameObject()->ActiveSelf()) << "the roof is out of the tour's shot";
    const engine::Transform* foot = Named<engine::Transform>("LookoutFoot");
    EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), foot->Position()), 0.1F);
    EXPECT_GT(engine::Vector3::Dot(player->transform()->Forward(), foot->Forward()), 0.99F)
        << "facing the camp";
    EXPECT_FALSE(Project<IInputService>().Enabled());

    ASSERT_TRUE(session->RunUntil([&] { return !cinematics.IsShowingCinematic(); }, 600, kFrame));
    EXPECT_TRUE(roof->gameObject()->ActiveSelf());
    EXPECT_TRUE(Project<IInputService>().Enabled());
    EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), foot->Position()), 0.1F);
    Frames(30);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "the foot is out of the popup's reach";
    EXPECT_EQ(played.size(), 1U);
}

// Past the truck's steps the story asks for a look around from the lookout, and a tour seen to
// its end does it whenever it is taken: the step is kept done across a reboot, and the story's
// current step stays where it was.
TEST_F(CampHubLookout, ATourSeenToItsEndIsTheLookAroundStepDoneForGood) {
    ASSERT_NO_FATAL_FAILURE(Boot({camp_runs::kDoorObjective}));
    auto* step = Named<Objective>("LookoutTourObjective");
    ASSERT_NE(step, nullptr);
    const std::vector<engine::Ref<Objective>>& story = Project<IObjectiveSystem>().Objectives();
    const auto at = std::find(story.begin(), story.end(), engine::Ref<Objective>(step));
    ASSERT_NE(at, story.end());
    ASSERT_NE(at, story.begin());
    EXPECT_EQ((*std::prev(at))->Id(), camp_story_end::kTruckBraceletObjective)
        << "past the truck's steps";
    EXPECT_EQ(step->Name(), "Look around from the camp lookout");
    ASSERT_NE(step->FollowTarget(), nullptr);
    EXPECT_LT(engine::Vector3::Distance(step->FollowTarget()->Position(),
                                        Named<engine::Transform>("CampLookout")->Position()),
              0.1F)
        << "the panel's tap leads to the lookout";
    const Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(step->Completed());

    ASSERT_NO_FATAL_FAILURE(TakeTheTour());

    EXPECT_TRUE(step->Completed());
    EXPECT_EQ(Project<IObjectiveSystem>().GetCurrentObjective(), current);
    ASSERT_NO_FATAL_FAILURE(Reboot());
    EXPECT_TRUE(
        Project<IObjectiveSystem>().IsObjectiveCompleted(camp_story_end::kLookAroundObjective));
    ASSERT_NE(Named<Objective>("LookoutTourObjective"), nullptr);
    EXPECT_TRUE(Named<Objective>("LookoutTourObjective")->Completed());
}

}  // namespace
}  // namespace game
