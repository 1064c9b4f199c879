/*
 * Steps a complete player frame by frame, at 60 frames a second, and checks which clip plays on
 * the main layer 0 and the torso layer 1. Callbacks and clip events are written to one journal, so
 * their order is checked as well as their number. The tests also follow what an animation blocks
 * or switches off while it runs, and that it is given back afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/player/behaviour/PlayerRig.h"

namespace game::player_test {
namespace {

using ::testing::ElementsAre;

class PlayerAnimationTest : public PlayerFixture {
protected:
    // The locomotion gets its two frames before the subscription, so the journal holds nothing but
    // what a test causes.
    PlayerAnimationTest() {
        Frames(2);  // the locomotion is playing
        animation.OnAnimationOver.Subscribe([this] { journal.push_back("over"); });
    }

    const engine::AnimationClip* MainClip() const { return animation.Player()->CurrentClip(0); }
    // Needs a state on the main layer, which the locomotion provides from the constructor on.
    float MainTime() const { return animation.Player()->CurrentState(0)->NormalizedTime(); }

    // The order of these members matters: the animation is looked up on the player made just
    // before it.
    PlayerBehaviour& player = MakePlayer();
    PlayerAnimation& animation = *player.GetPlugin<PlayerAnimation>();
    std::shared_ptr<engine::AnimationClip> swing = MakeClip("Swing", 1.0F, false);
    std::shared_ptr<engine::AnimationClip> reload = MakeClip("Reload", 0.5F, false);
    std::vector<std::string> journal;
};

// The knockback lasts 90 frames, so 45 are half of it and 86 are 0.956, just past the 0.95 at
// which it lets go. The general event comes before the callback of the request itself.
TEST_F(PlayerAnimationTest, AForcedOneShotBlocksEveryRequestUntilNinetyFivePercent) {
    animation.PlaySingleAnimation(
        Transition(knockback), [this] { journal.push_back("end"); }, true, 0.0F);
    Frames(45);  // half of the clip
    // Being forced as well does not help this request: it is refused like the two unforced ones
    // after it.
    animation.PlaySingleAnimation(Transition(swing), nullptr, true, 0.0F);
    animation.PlayLocomotion(player.movement.locomotion);
    animation.PlayAnimation(Transition(swing));
    EXPECT_EQ(MainClip(), knockback.get());
    EXPECT_TRUE(animation.BlockAnimations());

    Frames(41);  // 86 frames: 0.956 of the clip
    EXPECT_THAT(journal, ElementsAre("over", "end"));
    EXPECT_FALSE(animation.BlockAnimations());
    // The movement went back to the locomotion when the one-shot was over.
    EXPECT_TRUE(animation.PlayingLocomotion());
    animation.PlaySingleAnimation(Transition(swing), nullptr, false, 0.0F);
    EXPECT_EQ(MainClip(), swing.get());
}

// A speed of 0 keeps the clip's own speed, so 30 frames bring the one-second clip to 0.5. At speed
// 2 the same 30 frames play it to its end. The journal has a single "over", so the run that was
// cut short reports nothing.
TEST_F(PlayerAnimationTest, TheSameOneShotRestartsAndTheSpeedOverrideApplies) {
    animation.PlaySingleAnimation(Transition(swing), nullptr, false, 0.0F);
    Frames(30);
    ASSERT_NEAR(MainTime(), 0.5F, 0.02F);
    animation.PlaySingleAnimation(Transition(swing), nullptr, false, 2.0F);
    EXPECT_NEAR(MainTime(), 0.0F, 1e-6F);
    EXPECT_FLOAT_EQ(animation.CurrentMainState()->Speed(), 2.0F);
    Frames(30);
    EXPECT_THAT(journal, ElementsAre("over"));
}

// All three ways to start a clip are tried, since each needs its own refusal. The torso request is
// checked on layer 1.
TEST_F(PlayerAnimationTest, ADeadPlayerPlaysNothing) {
    DamageArgs kill;
    kill.damage = 1000;
    kill.damageTarget = &player;
    facade.ApplyDamage(kill);
    ASSERT_TRUE(player.IsDead());
    animation.PlaySingleAnimation(Transition(swing), nullptr, false, 0.0F);
    animation.PlayAnimation(Transition(swing));
    animation.PlaySingleTorsoAnimation(Transition(reload), nullptr);
    EXPECT_NE(MainClip(), swing.get());
    EXPECT_FALSE(animation.Player()->IsPlaying(1));
}

// An offset of 0.3 on top of the base speed makes the ratio 1.3, which keeps the steps in line
// with the ground covered.
TEST_F(PlayerAnimationTest, LocomotionPlaysAtTheRatioOfActualToBaseSpeed) {
    player.movement.SetSpeedOffset(0.3F);
    Frames(1);
    ASSERT_TRUE(animation.PlayingLocomotion());
    EXPECT_FLOAT_EQ(animation.CurrentMainState()->Speed(), 1.3F);
    EXPECT_FLOAT_EQ(animation.LocomotionSpeed(), 1.3F);
}

TEST_F(PlayerAnimationTest, ATorsoClipIsIgnoredWhileAnotherPlaysAndItsLayerFadesOut) {
    animation.PlaySingleTorsoAnimation(Transition(reload),
                                       [this] { journal.push_back("reloaded"); });
    animation.PlaySingleTorsoAnimation(Transition(swing), nullptr);
    EXPECT_EQ(animation.Player()->CurrentClip(1), reload.get());
    Frames(6);
    // The weight falls by 3 a second while the clip is still playing: 6 frames take off 0.3 and
    // leave 0.7.
    EXPECT_NEAR(animation.SecondaryLayerWeight(), 1.0F - 6.0F * 3.0F / 60.0F, 1e-4F);
    // That makes 36 frames, or 0.6 seconds, past the end of the half-second clip. The weight stops
    // at 0 and does not go negative.
    Frames(30);
    EXPECT_THAT(journal, ElementsAre("over", "reloaded"));
    EXPECT_FLOAT_EQ(animation.SecondaryLayerWeight(), 0.0F);
}

// The player is still enabled right after the call and is off two frames later. The normalised
// time must not move in between.
TEST_F(PlayerAnimationTest, DisablingFreezesThePoseAndSwitchesThePlayerOffAFrameLater) {
    animation.PlaySingleAnimation(Transition(swing), nullptr, false, 0.0F);
    Frames(10);
    const float frozen = MainTime();
    animation.Disable();
    EXPECT_TRUE(animation.Player()->Enabled());
    Frames(2);
    EXPECT_FALSE(animation.Player()->Enabled());
    EXPECT_FLOAT_EQ(MainTime(), frozen);
}

// Both are off as soon as the call returns, before any frame is stepped, and both must be back
// once the clip is through.
TEST_F(PlayerAnimationTest, TheLandingSwitchesTheControllerAndCombatOffUntilItHasPlayed) {
    auto* controller = player.GetComponent<engine::CharacterController>();
    auto* combat = player.GetPlugin<IPlayerCombatPlugin>();
    animation.PlayLandingAnimation();
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(combat->CombatEnabled());
    EXPECT_EQ(MainClip(), landing.get());
    Frames(50);
    EXPECT_TRUE(controller->Enabled());
    EXPECT_TRUE(combat->CombatEnabled());
}

// With an empty transition no clip ever ends, so anything switched off here would have no ending
// to switch it on again.
TEST_F(PlayerAnimationTest, ALandingThatCannotPlayLeavesCombatOn) {
    auto* combat = player.GetPlugin<IPlayerCombatPlugin>();
    animation.landingAnimation = engine::ClipTransition{};
    engine::LogCapture log;
    animation.PlayLandingAnimation();
    EXPECT_TRUE(combat->CombatEnabled());
    EXPECT_TRUE(player.GetComponent<engine::CharacterController>()->Enabled());
}

TEST_F(PlayerAnimationTest, ClipEventsReachTheirHandlersAndAnUnknownOneIsLoggedOnce) {
    AnimationEvents& events = *animation.AnimationEvents();
    events.OnHit.Subscribe([this] { journal.push_back("hit"); });
    events.OnFootstep.Subscribe([this] { journal.push_back("footstep"); });
    events.OnEvent.Subscribe([this](const std::string& text) { journal.push_back(text); });
    const auto shot = MakeClip("PlayerShotCycle", 0.5F, true,
                               {{0.1F, "OnHitEvent", ""},
                                {0.2F, "Event", "BulletShoot"},
                                {0.3F, "OnFootstepEvent", ""},
                                {0.4F, "NoSuchHandler", ""}});
    engine::LogCapture log;
    animation.PlayAnimation(Transition(shot));
    // At 60 frames a second this is 0.97 seconds of a half-second loop, so each event fires twice
    // and a third pass has not begun. The event without a handler also comes up twice but may warn
    // only once.
    Frames(58);  // two loops
    EXPECT_THAT(journal,
                ElementsAre("hit", "BulletShoot", "footstep", "hit", "BulletShoot", "footstep"));
    int warnings = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        warnings += entry.message.find("\"NoSuchHandler\" of clip \"PlayerShotCycle\"") !=
                    std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
}

// The knockback is asked for twice with the same empty clip, and the error may appear just once.
// The input is toggled off, on and off again: the first knockback still gives it back without a
// clip, and the second has not been waited out.
TEST_F(PlayerAnimationTest, AnEmptyClipFieldIsLoggedOnceAndItsStepSkipped) {
    player.movement.playerKnockBackAnimation = engine::ClipTransition{};
    engine::LogCapture log;
    player.movement.DoKnockback(engine::Vector3::right, 1.0F, true);
    Frames(70);
    player.movement.DoKnockback(engine::Vector3::right, 1.0F, true);
    int errors = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        errors += entry.level == engine::LogLevel::Error &&
                  entry.message.find("\"Player\": playerKnockBackAnimation cannot be played") !=
                      std::string::npos;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(input.toggles, ElementsAre(false, true, false));
}

}  // namespace
}  // namespace game::player_test
