/*
 * Checks how the service plays a cinematic: the order in which it takes over its surroundings and
 * gives them back, how long a play lasts, which plays it refuses and what a scene change does to a
 * running one. The service's events and the completion callback can write to the same step list as
 * the fakes, so one comparison covers them together. Time passes by stepping frames, and measured
 * durations are allowed two frames of tolerance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "objectives/cinematics/CinematicsRig.h"

namespace cinematics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class CinematicsPlay : public CinematicsRig {
protected:
    // Without this call the service's events leave no steps, which is why the tests that skip it
    // expect shorter lists.
    void Listen() {
        subscriptions.emplace_back(service->OnCinematicStart(),
                                   [this](Cinematic&) { steps.push_back("cinematic start"); });
        subscriptions.emplace_back(service->OnIntroCinematicStart(),
                                   [this] { steps.push_back("intro start"); });
        subscriptions.emplace_back(service->OnCinematicEnd(),
                                   [this](Cinematic&) { steps.push_back("cinematic end"); });
        subscriptions.emplace_back(service->OnIntroCinematicEnd(),
                                   [this] { steps.push_back("intro end"); });
    }
    // Being a member of the derived fixture, the list is destroyed before the rig's destructor
    // runs, so the subscriptions let go while the service still exists.
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(CinematicsPlay, RunsItsStepsInOrderAndHandsEverythingBack) {
    ProbeCameraRig();
    JoystickDialog& joystick = AddJoystick();
    Cinematic& cinematic = AddCinematic({2.0f, 3.5f});
    Listen();
    // Waking the cinematic may already have logged its probe, so the list is emptied to hold only
    // the steps of the play.
    steps.clear();
    bool completed = false;
    // Outside the alpha range, so a callback that never ran cannot pass for a shown joystick.
    float joystickAlpha = -1.0f;
    ASSERT_TRUE(service->Play(
        &cinematic,
        [&] {
            steps.push_back("completed");
            // Read inside the callback, because a later look could not tell whether the joystick
            // came back before it or after.
            joystickAlpha = joystick.canvasGroup.Get()->Alpha();
            completed = true;
        },
        false));
    EXPECT_TRUE(service->IsShowingCinematic());
    EXPECT_FLOAT_EQ(joystick.canvasGroup.Get()->Alpha(), 0.0f);
    // Both players run at once and not in turn, so clips of 2 s and 3.5 s last 3.5 s and not 5.5
    // s.
    EXPECT_TRUE(cinematic.animationsToPlay[0].Get()->IsPlaying());
    EXPECT_TRUE(cinematic.animationsToPlay[1].Get()->IsPlaying());
    // No frame has been stepped yet, so this whole takeover happens inside Play.
    EXPECT_THAT(steps, ElementsAre("input off", "compass pause", "updates off", "camera rig off",
                                   "hud hide", "cinematic start", "intro start", "animations on",
                                   "music start"));
    const float took = SecondsUntil([&] { return completed; });
    EXPECT_NEAR(took, 3.5f, 2 * kFrame) << "the longest clip";
    EXPECT_FALSE(service->IsShowingCinematic());
    // The callback comes once the HUD, updates and compass are back, but before the clock resumes
    // and input returns. No "pause" appears, since the game was running when the play began.
    EXPECT_THAT(
        steps, ElementsAre("input off", "compass pause", "updates off", "camera rig off",
                           "hud hide", "cinematic start", "intro start", "animations on",
                           "music start", "animations off", "music end", "cinematic end",
                           "intro end", "camera rig on", "hud show", "updates on", "compass resume",
                           "completed", "resume", "input on", "input reset"));
    EXPECT_FLOAT_EQ(joystickAlpha, 1.0f) << "the joystick is shown again before the callback";
}

TEST_F(CinematicsPlay, APausedGameRunsDuringThePlayAndIsPausedAfter) {
    Cinematic& cinematic = AddCinematic({0.5f}, false);
    clock.paused = true;
    bool pausedWhilePlaying = true;
    ASSERT_TRUE(service->Play(&cinematic, {}, false));
    pausedWhilePlaying = clock.paused;
    SecondsUntil([&] { return !service->IsShowingCinematic(); });
    EXPECT_FALSE(pausedWhilePlaying);
    EXPECT_TRUE(clock.paused);
    // The closing "pause" stands where a running game gets "resume": the play restores the state
    // it found.
    EXPECT_THAT(steps, ElementsAre("input off", "compass pause", "updates off", "resume",
                                   "hud hide", "music start", "music end", "hud show", "updates on",
                                   "compass resume", "pause", "input on", "input reset"));
}

// How long a play holds the screen: the longest clip (the earlier of equals), plus the fade
// dialog's cover with a fade, 1 s without clips.
TEST_F(CinematicsPlay, WaitsForTheLongestClip) {
    struct Case {
        const char* name;
        std::vector<float> lengths;
        bool fade;
        float seconds;
        // Null skips the log check; it does not assert that nothing was logged.
        const char* logged;
    };
    // With the fade, the 0.5 s cover is added to the 3.5 s clip for 4 s. The -1 entry is passed
    // over, leaving the 1.5 s clip to decide.
    const Case cases[] = {
        {"two clips", {2.0f, 3.5f}, false, 3.5f, nullptr},
        {"longest first", {3.5f, 2.0f}, false, 3.5f, nullptr},
        {"with the fade", {2.0f, 3.5f}, true, 4.0f, nullptr},
        {"a missing entry", {-1.0f, 1.5f}, false, 1.5f, nullptr},
        {"no animations", {}, false, 1.0f, "No animations in cinematic"},
    };
    AddFadeDialog(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps an error logged by one case from satisfying the next.
        log.Clear();
        Cinematic& cinematic = AddCinematic(c.lengths, false);
        bool completed = false;
        ASSERT_TRUE(service->Play(
            &cinematic, [&] { completed = true; }, c.fade));
        EXPECT_NEAR(SecondsUntil([&] { return completed; }), c.seconds, 2 * kFrame);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        }
        // Sixty frames are 1.2 s.
        Frames(60);  // the fade dialog uncovers
    }
}

TEST_F(CinematicsPlay, RefusesANullCinematicAndAPlayWhileOneShows) {
    EXPECT_FALSE(service->Play(
        nullptr, [] { FAIL() << "a refused play calls nothing"; }, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cinematic is null!"));
    EXPECT_TRUE(steps.empty());

    Cinematic& first = AddCinematic({1.0f}, false);
    Cinematic& second = AddCinematic({1.0f}, false);
    ASSERT_TRUE(service->Play(&first, {}, false));
    // A copy, so the comparison below catches any step added by the refused play.
    const Steps before = steps;
    bool secondCompleted = false;
    EXPECT_FALSE(service->Play(
        &second, [&] { secondCompleted = true; }, false));
    EXPECT_EQ(steps, before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
    // These 4 s would be enough for both 1 s clips in a row, so a second play that had been queued
    // instead of refused would show up.
    Frames(200);
    EXPECT_FALSE(secondCompleted);
    EXPECT_FALSE(service->IsShowingCinematic());
}

TEST_F(CinematicsPlay, ASceneChangeWindsUpAPlayCutShort) {
    Cinematic& cinematic = AddCinematic({3.0f}, false);
    bool completed = false;
    ASSERT_TRUE(service->Play(
        &cinematic, [&] { completed = true; }, false));
    // Leaves the 3 s clip 0.2 s in.
    Frames(10);
    steps.clear();
    scenes.started.Raise();
    EXPECT_FALSE(service->IsShowingCinematic());
    // The wind-up has no "hud show" and no "hud hide": a play cut short by a scene change does not
    // bring the HUD back.
    EXPECT_THAT(steps, ElementsAre("music end", "updates on", "compass resume", "resume",
                                   "input on", "input reset"));
    // Goes 4 s on, past the point where the 3 s clip would have ended, so a wait left running
    // would have called the callback by now.
    Frames(200);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(service->Play(&cinematic, {}, false)) << "the next scene can play again";
}

}  // namespace
}  // namespace cinematics_test
