/*
 * Runs the new-feature introductions through the fixture's scene: first the popup panel by itself,
 * then a display of unknown type, then the enhancer and scientist starters. The starter tests
 * write the saved steps, place the starter, enter free play and press through the pages, then read
 * back what the claim did to rewards, inventory, checkpoints and saved steps. Timed waits stay in
 * the manual runner until RunDelays, so the state before and after a wait can be checked apart.
 * Saved steps and failing asset keys go in before the starter is placed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "objectives/popups/EnhancerFeaturePopup.h"
#include "objectives/popups/EnhancerNewFeature.h"
#include "objectives/popups/IPopupFactory.h"
#include "objectives/popups/ScientistFeaturePopup.h"
#include "objectives/popups/ScientistNewFeature.h"
#include "tests/objectives/popups/NewFeatureFixture.h"
#include "ui/core/Button.h"
#include "ui/widgets/AvatarWidget.h"

namespace objectives_test {
namespace {

constexpr const char* kEnhancerStart = EnhancerNewFeature::kStartObjective;
constexpr const char* kEnhancerAvatar = "Prefabs/UI/Avatars/EnhancerAvatar";

// std::count returns a signed number; the cast lets the result be compared with 1U without mixing
// signs.
std::size_t Count(const std::vector<std::string>& list, const std::string& value) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), value));
}

// The shipped panel on its own, made by the scene's popup factory.
class PanelTest : public NewFeatureScene {
protected:
    // Creation is a task, so Settle has to run before the result is read. The panel comes back as
    // made, without a page: a test still calls ResetView and then Setup.
    PopupWidget& MakePanel() {
        engine::GameObject* parent = world.CreateGameObject("Parent");
        auto made =
            container.Resolve<IPopupFactory>().CreatePopup(kPanelTemplate, *parent->transform());
        Settle();
        EXPECT_TRUE(made.IsCompleted());
        PopupWidget* popup = made.Result();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

// `given` is the whole number handed to SetDisplayDuration, `shown` the delay in seconds that the
// runner must receive for it.
struct DurationCase {
    int given;
    float shown;
};

class PanelDuration : public PanelTest, public ::testing::WithParamInterface<DurationCase> {};

// The kept delay is the runner's real-time one, so a paused game does not hold the page.
TEST_P(PanelDuration, APageWithoutButtonClosesAfterAtLeastThreeRealSeconds) {
    PopupWidget& panel = MakePanel();
    int closes = 0;
    PopupState page;
    page.SetHeader("Heads up").SetDisplayDuration(GetParam().given);
    panel.ResetView();
    panel.Setup(page, [&] { ++closes; });
    ASSERT_TRUE(panel.gameObject()->ActiveSelf());
    // Fatal, because the next line indexes the list: without a kept delay there would be no
    // element 0 to read.
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, GetParam().shown);
    // Setup alone closes nothing. The close callback waits for the delay, which runs at RunDelays
    // below.
    EXPECT_EQ(closes, 0);
    runner.RunDelays();
    EXPECT_FALSE(panel.gameObject()->ActiveSelf());
    EXPECT_EQ(closes, 1);
}

// The cases sit on both sides of the three-second floor: 0, 1 and 2 are raised to 3, 3 stays as it
// is, and 10 passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Durations, PanelDuration,
                         ::testing::Values(DurationCase{0, 3.0F}, DurationCase{1, 3.0F},
                                           DurationCase{2, 3.0F}, DurationCase{3, 3.0F},
                                           DurationCase{10, 10.0F}));

// Both callbacks write into one list, so the test checks their order and not just that they ran.
// The same panel is then set up a second time to show that ResetView and Setup carry nothing over
// from the first page.
TEST_F(PanelTest, AButtonClosesThePageBeforeItsCallbackAndNothingClosesItByItself) {
    PopupWidget& panel = MakePanel();
    std::vector<std::string> order;
    PopupState page;
    page.SetHeader("First").SetButtonText("GO").AddCallback([&] { order.push_back("callback"); });
    panel.ResetView();
    panel.Setup(page, [&] { order.push_back("close"); });
    EXPECT_TRUE(runner.delays.empty()) << "a page with a button waits for it";
    panel.button->ForceClick();
    EXPECT_EQ(order, (std::vector<std::string>{"close", "callback"}));

    // The next page has no header and no callback: neither the old header nor the old
    // callback comes back.
    PopupState next;
    next.SetDescription("Second").SetButtonText("OK");
    panel.ResetView();
    panel.Setup(next, [&] { order.push_back("close"); });
    EXPECT_FALSE(panel.titleText->gameObject()->ActiveSelf());
    EXPECT_TRUE(panel.descriptionText->gameObject()->ActiveSelf());
    panel.button->ForceClick();
    // One more entry than before: the second click adds "close" and no second "callback".
    EXPECT_EQ(order, (std::vector<std::string>{"close", "callback", "close"}));
}

// No starter is needed here, as the test calls Display itself. The returned task must still
// complete, so a caller waiting on it is not left hanging, and no popup is made.
TEST_F(NewFeatureScene, AnUnknownTypeLogsAndShowsNothing) {
    Construct([&] { AddDisplay(SpeechBubbleNewFeatureType::Unknown); });
    auto shown = display->Display();
    Settle();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(display->Popup(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "PopupFactory: No sequencer found for type Unknown"));
}

class EnhancerIntroduction : public NewFeatureScene {
protected:
    void Place() {
        Construct([&] {
            AddStarter<EnhancerNewFeature>(SpeechBubbleNewFeatureType::EnhancerNewFeature);
        });
    }
    ICheckpointService& checkpoints() { return container.Resolve<ICheckpointService>(); }
};

// Follows the whole path: page one, page two with the reward picture, the claim, the delayed
// grant, and a second entry into free play. The final entry relies on the checkpoint completed by
// the grant, so the steps cannot be reordered.
TEST_F(EnhancerIntroduction, FreePlayAfterItsStepOpensTwoPagesWhoseClaimGrantsTheStarterPackOnce) {
    saves.Completed(MapType::CampHub) = {kEnhancerStart};
    Place();
    EnterFreePlay();
    ASSERT_NE(display->Popup(), nullptr);
    EXPECT_TRUE(Panel().gameObject()->ActiveSelf());
    EXPECT_TRUE(dimmer->gameObject()->ActiveSelf());
    EXPECT_EQ(Title(), "ENHANCER");
    EXPECT_EQ(Description(), "ENHANCER_TALK_NEW_FEATURE");
    EXPECT_EQ(ButtonLabel(), "NEXT");
    EXPECT_FALSE(RewardsShown());

    // A fatal failure inside a helper returns from the helper alone; this wrapper ends the test as
    // well, so later checks do not run on the wrong page.
    ASSERT_NO_FATAL_FAILURE(Press());
    EXPECT_EQ(Description(), "ENHANCER_TALK_CLAIM_REWARD");
    EXPECT_EQ(ButtonLabel(), "CLAIM");
    ASSERT_TRUE(RewardsShown());
    EXPECT_EQ(Panel().rewardsImage->GetSprite()->name, "UI/NewFeatures/EnhancerRewards");
    ASSERT_EQ(Panel().Avatars().size(), 1U) << "both pages share one portrait";
    EXPECT_EQ(Panel().Avatars()[0]->GetNpcTypeId(), NpcTypeId::Enhancer);

    // Starts as true so that a close event that is never raised fails the check below too, just
    // like a dialog that opens too early.
    bool dialogOpenAtClose = true;
    engine::ScopedSubscription closed(display->OnClose(),
                                      [&] { dialogOpenAtClose = enhancerDialog->IsActive(); });
    ASSERT_NO_FATAL_FAILURE(Press());
    EXPECT_FALSE(dialogOpenAtClose) << "the display closes before the claim runs";
    EXPECT_FALSE(Panel().gameObject()->ActiveSelf());
    EXPECT_TRUE(enhancerDialog->IsActive());
    EXPECT_TRUE(rewards.grants.empty()) << "the grant waits";
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, EnhancerFeaturePopup::kGrantDelay);

    runner.RunDelays();
    EXPECT_EQ(rewards.grants, (std::vector<std::string>{"200 Ammo (ENHANCER_REWARD)",
                                                        "2 Battery (ENHANCER_REWARD)"}));
    EXPECT_EQ(enhancerDialog->ViewUpdates(), 1);
    EXPECT_TRUE(checkpoints().IsCheckpointCompleted("ENHANCER_REWARD_ITEM_GIVE"));
    // Guards the call to back(), which is undefined on an empty vector. Just the last mark is
    // compared, so earlier marks do not matter; `false` leaves the group flagged as not viewed.
    ASSERT_FALSE(shop.marks.empty());
    EXPECT_EQ(shop.marks.back(), std::make_pair(ShopGroupType::EnhancerPacks, false));

    EnterFreePlay();
    EXPECT_FALSE(Panel().gameObject()->ActiveSelf()) << "the reward is given: no second talk";
}

// A scene change stops every stoppable routine; the runner's Delay is one.
TEST_F(EnhancerIntroduction,
       AGrantWaitStoppedByASceneChangeGrantsNothingAndKeepsTheCheckpointOpen) {
    saves.Completed(MapType::CampHub) = {kEnhancerStart};
    Place();
    EnterFreePlay();
    ASSERT_NO_FATAL_FAILURE(Press());
    ASSERT_NO_FATAL_FAILURE(Press());
    ASSERT_EQ(runner.delays.size(), 1U);
    scenes.started.Raise();
    // The runner is manual, so the test does the stopping itself: dropping the kept delay without
    // running it means the code behind the wait is never reached.
    runner.delays.clear();
    EXPECT_TRUE(rewards.grants.empty());
    EXPECT_FALSE(checkpoints().IsCheckpointCompleted("ENHANCER_REWARD_ITEM_GIVE"));
}

TEST_F(EnhancerIntroduction, ASecondRunShowsThePagesAgainFromTheKeptConversation) {
    saves.Completed(MapType::CampHub) = {kEnhancerStart};
    Place();
    EnterFreePlay();
    ASSERT_NO_FATAL_FAILURE(Press());
    ASSERT_NO_FATAL_FAILURE(Press());
    ASSERT_EQ(Count(assets.loads, kEnhancerAvatar), 1U);
    // Calls the display directly, past the starter and its conditions. The grant delay of the
    // first run was never run, so no reward has been given at this point.
    display->Display().Forget();
    Settle();
    EXPECT_TRUE(Panel().gameObject()->ActiveSelf());
    EXPECT_EQ(Description(), "ENHANCER_TALK_NEW_FEATURE");
    EXPECT_EQ(Count(assets.loads, kEnhancerAvatar), 1U) << "nothing is loaded again";
    EXPECT_EQ(Panel().Avatars().size(), 1U);
}

TEST_F(EnhancerIntroduction, APortraitThatDoesNotLoadIsLeftOutLogged) {
    saves.Completed(MapType::CampHub) = {kEnhancerStart};
    // Must be set before free play is entered, since the portrait is loaded while the pages are
    // being opened. Just this one key fails, so the page text has to appear without it.
    assets.failing.insert(kEnhancerAvatar);
    Place();
    EnterFreePlay();
    ASSERT_NE(display->Popup(), nullptr);
    EXPECT_EQ(Description(), "ENHANCER_TALK_NEW_FEATURE");
    EXPECT_TRUE(Panel().Avatars().empty());
    EXPECT_FALSE(Panel().avatarHolder->gameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the portrait of Enhancer did not load"));
}

// The three conditions a start depends on, and whether the popup must open under them. `name`
// becomes the suffix of the test's name.
struct StartCase {
    const char* name;
    bool stepDone;
    bool rewardGiven;
    bool freePlay;
    bool opens;
};

// The first row meets all conditions and opens. Each later row changes exactly one of them, so a
// failing row points at the condition that is not honoured.
const StartCase kEnhancerStarts[] = {
    {"ItsStepDoneInFreePlay", true, false, true, true},
    {"ItsStepOpen", false, false, true, false},
    {"TheRewardGiven", true, true, true, false},
    {"AnotherState", true, false, false, false},
};

class EnhancerStart : public EnhancerIntroduction,
                      public ::testing::WithParamInterface<StartCase> {};

TEST_P(EnhancerStart, OpensOnlyInFreePlayBetweenItsStepAndItsReward) {
    const StartCase& c = GetParam();
    if (c.stepDone) {
        saves.Completed(MapType::CampHub) = {kEnhancerStart};
    }
    Place();
    // Completed before the state is entered, so that the starter already finds the reward given
    // when it decides.
    if (c.rewardGiven) {
        checkpoints().CompleteCheckpoint(EnhancerFeaturePopup::kRewardCheckpoint);
    }
    if (c.freePlay) {
        EnterFreePlay();
    } else {
        // The event carries a raw pointer; the local shared_ptr keeps the state alive until Settle
        // has finished.
        auto loading = std::make_shared<Loading>();
        states.OnStateEnter().Raise(loading.get());
        Settle();
    }
    // The null check comes first because a case that does not open may have no popup for Panel()
    // to return. A popup that exists but is inactive also counts as not open.
    EXPECT_EQ(display->Popup() != nullptr && Panel().gameObject()->ActiveSelf(), c.opens);
    EXPECT_EQ(dimmer->gameObject()->ActiveSelf(), c.opens);
}

// GoogleTest accepts letters, digits and underscores in these names and needs them to be unique,
// so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Cases, EnhancerStart, ::testing::ValuesIn(kEnhancerStarts),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });

class ScientistIntroduction : public NewFeatureScene {
protected:
    void Place() {
        Construct([&] {
            AddStarter<ScientistNewFeature>(SpeechBubbleNewFeatureType::ScientistNewFeature);
        });
    }
};

struct ScientistCase {
    const char* name;
    std::vector<std::string> saved;
    bool opens;
};

// The last row leaves the reward checkpoint open and still must not open: for this starter a
// completed end step is enough to keep the talk away.
const ScientistCase kScientistStarts[] = {
    {"ItsStepDone", {ScientistNewFeature::kStartObjective}, true},
    {"ItsStepOpen", {}, false},
    {"TheStepItLeadsToDoneThoughTheRewardIsNot",
     {ScientistNewFeature::kStartObjective, ScientistNewFeature::kEndObjective},
     false},
};

class ScientistStart : public ScientistIntroduction,
                       public ::testing::WithParamInterface<ScientistCase> {};

TEST_P(ScientistStart, OpensBetweenItsStepAndTheStepItLeadsTo) {
    saves.Completed(MapType::CampHub) = GetParam().saved;
    Place();
    EnterFreePlay();
    EXPECT_EQ(display->Popup() != nullptr && Panel().gameObject()->ActiveSelf(), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScientistStart, ::testing::ValuesIn(kScientistStarts),
                         [](const ::testing::TestParamInfo<ScientistCase>& info) {
                             return std::string(info.param.name);
                         });

// Unlike the enhancer's claim, this one is checked without running a delay: masks, checkpoint and
// steps must all be there once the press has settled.
TEST_F(ScientistIntroduction, TheClaimGivesGasMasksThenTheCheckpointThenItsStepsInOrder) {
    saves.Completed(MapType::CampHub) = {ScientistNewFeature::kStartObjective};
    Place();
    EnterFreePlay();
    ASSERT_NE(display->Popup(), nullptr);
    EXPECT_EQ(Title(), "SCIENTIST");
    EXPECT_EQ(Description(), "SCIENTIST_NEW_FEATURE_TEXT_1");
    ASSERT_NO_FATAL_FAILURE(Press());
    EXPECT_EQ(Description(), "SCIENTIST_NEW_FEATURE_TEXT_2");
    EXPECT_EQ(ButtonLabel(), "CLAIM");
    EXPECT_EQ(Panel().rewardsImage->GetSprite()->name, "UI/NewFeatures/ScientistRewards");
    ASSERT_NO_FATAL_FAILURE(Press());
    EXPECT_EQ(inventory.Amount("ZombieNestsGasMask"), 3);
    EXPECT_EQ(inventory.gainSources, (std::vector<std::string>{"scientist_reward"}));
    EXPECT_TRUE(container.Resolve<ICheckpointService>().IsCheckpointCompleted(
        "SCIENTIST_REWARD_ITEM_GIVE"));
    const std::vector<std::string>& done = saves.Completed(MapType::CampHub);
    // One step saved at the start plus the three completed by the claim. It is fatal because the
    // range below starts at begin() + 1, past the step the test saved itself.
    ASSERT_EQ(done.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(done.begin() + 1, done.end()),
              (std::vector<std::string>{"ebfa9fe0-e950-4232-b807-5927cb981e11",
                                        "4beb7671-7707-4e65-9094-609fcf4817a6",
                                        "4f9d1c40-ac67-4ab9-890b-3ebeb4c6afcd"}));
    // With the claim done, entering free play again must leave the panel closed.
    EnterFreePlay();
    EXPECT_FALSE(Panel().gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace objectives_test
