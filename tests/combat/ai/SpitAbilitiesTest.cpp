/*
 * Runs the two spit ability nodes through a whole behaviour tree and checks the projectiles and
 * effects they ask for. Each test serves a configuration for the Walker kind, builds a fighter
 * whose tree holds the single node, and ticks it until the tree ends. Markers inside the clips
 * time the shots, so clip lengths, marker times and looping decide how many projectiles leave. The
 * rig's records of projectiles and effects add up over a test until something clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/ai/abilities/SpitAbilityNode.h"
#include "combat/ai/abilities/SpitRainAbilityNode.h"
#include "tests/combat/ai/AbilityRig.h"

namespace game::ai_test {
namespace {

using engine::behaviour::TaskStatus;

using SpitAbilities = AbilityRig;

// Out of range the spit falls short on the line to the target, at the range's maximum; it
// leaves a metre above the spitter with the spitter's damage. Without a target it fails.
TEST_F(SpitAbilities, ASpitLandsWithinTheRangesMaximumOnTheLineToTheTargetOrFailsWithoutOne) {
    auto& config = Serve<SpitEnemyAbilityConfig>(EnemyType::Walker);
    config.range = {0.0F, 4.0F};
    config.damageMultiplier = 2.0F;
    config.attackAnimations = {Clip("Spit", 0.4F, {{0.2F, "Spit"}})};
    engine::GameObject& spitter =
        Fighter(Single(SpitAbilityNode{}), EnemyType::Walker, {1.0F, 0.0F, 0.0F});
    ActorHealth& target = Tough(Team::Player, {1.0F, 0.0F, 8.0F});
    spitter.GetComponent<Combat>()->SetTarget(&target);
    ASSERT_GT(RunToEnd(spitter), 0);
    EXPECT_EQ(TreeOf(spitter).Tree()->Status(), TaskStatus::Success);
    ASSERT_EQ(projectiles.takes.size(), 1u);
    const auto& take = projectiles.takes[0];
    // The target stands 8 m away on z and the range ends at 4 m, so the landing point is z = 4
    // with x still 1. The small tolerance allows for the error of scaling the direction.
    EXPECT_LT(engine::Vector3::Distance(take.request.position, {1.0F, 0.0F, 4.0F}), 1e-4F);
    EXPECT_EQ(take.start, (engine::Vector3{1.0F, 1.0F, 0.0F}));
    // The expected value comes from the spitter's own stats with the configured multiplier of 2,
    // so the check does not depend on the base damage the rig gives.
    EXPECT_EQ(take.damage, spitter.GetComponent<EnemyStats>()->GetDamage(2.0F));
    EXPECT_EQ(take.request.transform.Get(), nullptr) << "a fixed point, not followed";

    // The same configuration is still served here, so the missing target is what makes this run
    // fail.
    engine::GameObject& alone = Fighter(Single(SpitAbilityNode{}), EnemyType::Walker);
    EXPECT_EQ(RunToEnd(alone), 1);
    EXPECT_EQ(TreeOf(alone).Tree()->Status(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Spit ability " + config.name + " started without a target"));
    // Still the one projectile of the first spitter: the failed run took none.
    EXPECT_EQ(projectiles.takes.size(), 1u);
}

// Three projectiles a volley for four volleys: twelve, the end clip, success; without scatter
// every one aims at the target.
TEST_F(SpitAbilities, ARainOfThreeTimesFourFiresTwelveAtTheTargetAndEnds) {
    auto& config = Serve<SpitRainEnemyAbilityConfig>(EnemyType::Walker);
    config.projectilePerShot = 3;
    config.projectileCount = 4;
    config.prepareAnimation = Clip("Rage", 0.2F);
    config.loopAnimation = Clip("RainLoop", 0.3F, {{0.1F, "RainProjectile"}});
    // The clip has one marker at 0.1 s, so four volleys need it to come round four times. Without
    // the loop flag the marker would pass once. The cast is needed because the reference gives
    // const access to the clip.
    const_cast<engine::AnimationClip*>(config.loopAnimation.clip.Get())->loop = true;
    config.endAnimation = Clip("RainEnd", 0.3F);
    engine::GameObject& spitter = Fighter(Single(SpitRainAbilityNode{}), EnemyType::Walker);
    ActorHealth& target = Tough(Team::Player, {2.0F, 0.0F, 5.0F});
    spitter.GetComponent<Combat>()->SetTarget(&target);
    ASSERT_GT(RunToEnd(spitter), 0);
    EXPECT_EQ(TreeOf(spitter).Tree()->Status(), TaskStatus::Success);
    ASSERT_EQ(projectiles.takes.size(), 12u);
    for (const auto& take : projectiles.takes) {
        EXPECT_EQ(take.request.position, target.transform()->Position());
    }
    const auto& played = spitter.GetComponent<ClipRecorder>()->played;
    EXPECT_EQ(played.back(), "RainEnd");
    // One play covers all four volleys: the repeats come from the clip looping, not from starting
    // it again.
    EXPECT_EQ(std::count(played.begin(), played.end(), "RainLoop"), 1);
}

// The rage effect plays from the end of the wind-up and stops with the last volley; without
// one in the configuration nothing is played.
TEST_F(SpitAbilities, TheRageEffectPlaysOverTheVolleysOnly) {
    for (const char* rage : {"RageGlow", ""}) {
        SCOPED_TRACE(rage);
        // Both passes share the rig, so the effect of the first pass would otherwise be counted in
        // the second.
        effects.played.clear();
        auto& config = Serve<SpitRainEnemyAbilityConfig>(EnemyType::Walker);
        config.projectilePerShot = 1;
        config.projectileCount = 2;
        config.prepareAnimation = Clip("Rage", 0.2F);
        config.loopAnimation = Clip("RainLoop", 0.3F, {{0.1F, "RainProjectile"}});
        const_cast<engine::AnimationClip*>(config.loopAnimation.clip.Get())->loop = true;
        config.rageVfx = engine::AssetRef<engine::Template>(rage);
        const engine::Vector3 at{3.0F, 0.0F, 1.0F};
        engine::GameObject& spitter = Fighter(Single(SpitRainAbilityNode{}), EnemyType::Walker, at);
        auto& tree = TreeOf(spitter);
        // A finished tree has to stay finished, or the loop below could run on into a second round
        // of the ability.
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        // Six frames of 1/60 s are 0.1 s, half of the 0.2 s wind-up.
        Tick(6, 1.0F / 60.0F);
        EXPECT_TRUE(effects.played.empty()) << "still winding up";
        // The limit of 120 frames is 2 s, well above the wind-up and two volleys, so a tree that
        // hangs fails the assertion below instead of looping forever.
        for (int frame = 0; frame < 120 && tree.IsRunning(); ++frame) {
            Tick(1, 1.0F / 60.0F);
        }
        ASSERT_FALSE(tree.IsRunning());
        if (*rage == '\0') {
            EXPECT_TRUE(effects.played.empty());
            continue;
        }
        ASSERT_EQ(effects.played.size(), 1u);
        EXPECT_EQ(effects.played[0]->address, rage);
        EXPECT_EQ(effects.played[0]->position, at);
        EXPECT_TRUE(effects.played[0]->stopped);
    }
}

}  // namespace
}  // namespace game::ai_test
