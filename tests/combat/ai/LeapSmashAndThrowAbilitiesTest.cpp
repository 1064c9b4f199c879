/*
 * Checks the jump, smash, skull, ricochet and shockwave tasks, mostly by running a small tree on
 * one enemy and comparing the frames it took and the recorded effects with the served
 * configuration. The jump's arc is also planned by direct calls, without a tree. The configuration
 * has to be served for the enemy's own type before the tree runs, and tasks that aim need a target
 * set on Combat first. Takes, blasts, indicators and log entries collect in the rig; each test
 * gets a new fixture, so counts do not carry over between tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/ai/abilities/JumpAbilityNode.h"
#include "combat/ai/abilities/RicochetAbilityNodes.h"
#include "combat/ai/abilities/ShockwaveAbilityNodes.h"
#include "combat/ai/abilities/SkullAbilityNodes.h"
#include "combat/ai/abilities/SmashAbilityNode.h"
#include "combat/projectiles/FloatingWeapon.h"
#include "combat/projectiles/Projectile.h"
#include "engine/behaviour/Composites.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "tests/combat/ai/AbilityRig.h"

namespace game::ai_test {
namespace {

using engine::behaviour::TaskStatus;
using engine::behaviour::TreeBuilder;

// Timing checks multiply a frame count by this step and allow a few frames of tolerance, because a
// task can end only on a whole frame.
constexpr float kLeapFrame = 1.0F / 60.0F;

class LeapSmashAndThrow : public AbilityRig {
protected:
    // The range's maximum of 8 equals the distance to the target in the jumper test, so that jump
    // has the longest flight, 0.5 s, on which its frame counts rest.
    JumpEnemyAbilityConfig& JumpConfig() {
        auto& config = Serve<JumpEnemyAbilityConfig>(EnemyType::Jumper);
        config.range = {2.0F, 8.0F};
        config.prepareAnimation = Clip("JumpCrouch", 0.1F);
        config.landAnimation = Clip("JumpLand", 0.2F);
        return config;
    }
    // A slab 20 units wide and deep, centred on the given point, so a spot near its centre is well
    // covered. The caller destroys it before placing the next one.
    engine::GameObject& Roof(const engine::Vector3& at, int layer) {
        engine::GameObject* roof = scene.GetWorld().CreateGameObject("Roof");
        roof->SetLayer(layer);
        roof->transform()->SetPosition(at);
        roof->AddComponent<engine::BoxCollider>()->SetSize({20.0F, 0.5F, 20.0F});
        return *roof;
    }
};

// Height and flight time grow with the target's distance up to the range's maximum; the
// landing is one unit in front of the target, spread by at most 1.5 on each axis.
TEST_F(LeapSmashAndThrow, AJumpRisesAndFliesLongerTheFartherItsTargetUpToTheRangesMaximum) {
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 8.0F});
    // The expected height runs evenly from 0.2 at distance 0 to 2 at distance 8, and the flight
    // time from 0.25 to 0.5 s. Halfway, at distance 4, that is 0.2 + 0.9 = 1.1 and 0.25 + 0.125 =
    // 0.375. The start at z -6 is 14 away and gets the same arc as one at 8.
    struct Case {
        engine::Vector3 from;
        engine::Vector2 spread;
        float height;
        float flightTime;
        engine::Vector3 landing;
    };
    // The spread is doubled and then held within 1.5 on each axis. A spread of (0.5, -0.25) moves
    // the landing by 1 in x and -0.5 in z, from 9 to 8.5; 1 would give 2 and is cut to 1.5, and
    // -0.8 would give -1.6 and is cut to -1.5.
    const std::vector<Case> cases{
        {{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F}, 2.0F, 0.5F, {0.0F, 0.0F, 9.0F}},
        {{0.0F, 0.0F, -6.0F}, {0.0F, 0.0F}, 2.0F, 0.5F, {0.0F, 0.0F, 9.0F}},
        {{0.0F, 0.0F, 8.0F}, {0.0F, 0.0F}, 0.2F, 0.25F, {0.0F, 0.0F, 9.0F}},
        {{0.0F, 0.0F, 4.0F}, {0.5F, -0.25F}, 1.1F, 0.375F, {1.0F, 0.0F, 8.5F}},
        {{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F}, 2.0F, 0.5F, {1.5F, 0.0F, 9.0F}},
        {{0.0F, 0.0F, 0.0F}, {-0.8F, -0.8F}, 2.0F, 0.5F, {-1.5F, 0.0F, 7.5F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.z << " " << c.spread.x << "," << c.spread.y);
        // In front means along the target's own facing: a jumper coming from z 0 lands at z 9,
        // beyond the target at 8.
        const JumpArc arc = JumpAbilityNode::PlanJump(c.from, target.transform(), 8.0F, c.spread);
        EXPECT_NEAR(arc.height, c.height, 1e-4F);
        EXPECT_NEAR(arc.flightTime, c.flightTime, 1e-4F);
        EXPECT_LT(engine::Vector3::Distance(arc.landing, c.landing), 1e-4F);
    }
    // Without a target the jump is a hop on the spot with fixed height and time, and the spread is
    // ignored.
    const JumpArc hop = JumpAbilityNode::PlanJump({3.0F, 0.0F, 0.0F}, nullptr, 8.0F, {1.0F, 0.0F});
    EXPECT_EQ(hop.landing, (engine::Vector3{3.0F, 0.0F, 0.0F}));
    EXPECT_FLOAT_EQ(hop.height, 1.0F);
    EXPECT_FLOAT_EQ(hop.flightTime, 1.0F);
}

// A spot under anything on layers 0, 9, 14 or 17 within 200 units lands on the target itself.
TEST_F(LeapSmashAndThrow, ACoveredLandingSpotLandsOnTheTarget) {
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 8.0F});
    struct Case {
        int layer;
        float height;
        bool covered;
    };
    // The last two cases mark the limits: a near roof on layer 11 does not count, nor does one on
    // layer 0 that is 250 units up.
    for (const Case& c : std::vector<Case>{{0, 5.0F, true},
                                           {9, 150.0F, true},
                                           {14, 5.0F, true},
                                           {17, 5.0F, true},
                                           {11, 5.0F, false},
                                           {0, 250.0F, false}}) {
        SCOPED_TRACE(::testing::Message() << c.layer << " at " << c.height);
        // Centred over the landing spot, the slab reaches from z -1 to 19 and so covers the target
        // too. The fallback lands on the target all the same.
        engine::GameObject& roof = Roof({0.0F, c.height, 9.0F}, c.layer);
        // Stepping after the roof is added and again after it is destroyed means that each plan is
        // made with only its own case's roof in the scene.
        scene.Step(kLeapFrame);
        const JumpArc arc =
            JumpAbilityNode::PlanJump({0.0F, 0.0F, 0.0F}, target.transform(), 8.0F, {0.0F, 0.0F});
        const engine::Vector3 expected =
            c.covered ? engine::Vector3{0.0F, 0.0F, 8.0F} : engine::Vector3{0.0F, 0.0F, 9.0F};
        EXPECT_EQ(arc.landing, expected);
        roof.Destroy();
        scene.Step(kLeapFrame);
    }
}

// Airborne the jumper takes no damage; it lands beside the target and is damageable again,
// also when the task was stopped in the air; afterwards its follower turns at 180°/s.
TEST_F(LeapSmashAndThrow, AJumperIsUndamageableOnlyInTheAirEvenWhenTheTaskIsStopped) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped in the air" : "to the end");
        JumpConfig();
        engine::GameObject& jumper = Fighter(Single(JumpAbilityNode{}), EnemyType::Jumper);
        ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 8.0F});
        jumper.GetComponent<Combat>()->SetTarget(&target);
        auto& health = *jumper.GetComponent<ActorHealth>();
        auto& tree = TreeOf(jumper);
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        // 12 frames are 0.2 s and take-off is at 0.15 s, so the jumper has been rising for about 3
        // of the 30 frames of its flight.
        Tick(12, kLeapFrame);  // crouch 0.1 s, take-off 0.05 s later
        EXPECT_TRUE(health.Invincible());
        EXPECT_GT(jumper.transform()->Position().y, 0.1F) << "in the air";
        if (stopped) {
            // Stopping the task does not end the flight. The landing checks below apply to both
            // rounds, so touching down must make the jumper damageable without the task's help.
            tree.DisableBehaviour();
        }
        // This brings the total to 44 frames, about 0.73 s, past the touchdown expected at 0.15 +
        // 0.5 = 0.65 s.
        Tick(32, kLeapFrame);  // the 0.5 s flight
        EXPECT_FALSE(health.Invincible());
        const engine::Vector3 landed = jumper.transform()->Position();
        EXPECT_NEAR(landed.y, 0.0F, 1e-3F);
        // The spread is not fixed by the test, so only its limit of 1.5 around x 0 and z 9 can be
        // checked.
        EXPECT_LE(std::abs(landed.x), 1.5F + 1e-3F);
        EXPECT_LE(std::abs(landed.z - 9.0F), 1.5F + 1e-3F);
        if (!stopped) {
            // The task is over by frame 46, about 0.77 s. Touchdown at 0.65 s plus the landing
            // clip of 0.2 s would be 0.85 s, so the task does not wait for the whole clip.
            Tick(2, kLeapFrame);
            EXPECT_FALSE(tree.IsRunning());
            EXPECT_EQ(tree.Tree()->Status(), TaskStatus::Success);
        }
        EXPECT_FLOAT_EQ(jumper.GetComponent<engine::PathFollower>()->rotationSpeed, 180.0F);
        tree.DisableBehaviour();
    }
}

// Each smash draws its clip anew and lasts exactly it; the blast is one unit ahead.
TEST_F(LeapSmashAndThrow, EachSmashDrawsItsClipAndBlastsOneUnitAhead) {
    auto& config = Serve<SmashEnemyAbilityConfig>(EnemyType::Tank);
    config.radius = 2.5F;
    config.damageMultiplier = 1.0F;
    // The lengths differ by 0.6 s, so a run's duration shows whether it followed the clip that was
    // drawn.
    config.attackAnimations = {Clip("SmashShort", 0.4F, {{0.2F, "Smash"}}),
                               Clip("SmashLong", 1.0F, {{0.3F, "Smash"}})};
    engine::GameObject& boss = Fighter(Single(SmashAbilityNode{}), EnemyType::Tank);
    // Facing +x makes the expected blast point (1, 0, 0), which a blast placed along a fixed +z
    // would miss.
    boss.transform()->SetForward({1.0F, 0.0F, 0.0F});
    std::set<std::string> drawn;
    // With even and independent draws, one of the two clips would be left out of twelve in only 2
    // of 4096 runs.
    for (int smash = 1; smash <= 12; ++smash) {
        SCOPED_TRACE(smash);
        const int frames = RunToEnd(boss);
        const std::string clip = boss.GetComponent<ClipRecorder>()->played.back();
        drawn.insert(clip);
        const float length = clip == "SmashShort" ? 0.4F : 1.0F;
        // The tolerance of 2.5 frames is about 0.04 s, far less than the gap between the clips.
        EXPECT_NEAR(static_cast<float>(frames) * kLeapFrame, length, 2.5F * kLeapFrame);
        // Blasts add up over the runs, so the count must equal the smash number. Asserting it
        // first also keeps back() from being called on an empty vector.
        ASSERT_EQ(effectAreas.blasts.size(), static_cast<std::size_t>(smash));
        EXPECT_LT(engine::Vector3::Distance(effectAreas.blasts.back().position, {1.0F, 0.0F, 0.0F}),
                  1e-4F);
        EXPECT_FLOAT_EQ(effectAreas.blasts.back().radius, 2.5F);
    }
    EXPECT_EQ(drawn.size(), 2u) << "both clips come up in twelve draws";
}

TEST_F(LeapSmashAndThrow, ASmashWithoutClipsFailsAndNamesItsConfiguration) {
    // The list of clips is left empty, so the task has nothing to draw and must fail with a
    // message instead of a blast.
    auto& config = Serve<SmashEnemyAbilityConfig>(EnemyType::Tank);
    engine::GameObject& boss = Fighter(Single(SmashAbilityNode{}), EnemyType::Tank);
    ASSERT_GT(RunToEnd(boss), 0);
    EXPECT_EQ(TreeOf(boss).Tree()->Status(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Smash ability " + config.name + " has no smash clips"));
    EXPECT_TRUE(effectAreas.blasts.empty());
}

// The skull's telegraph covers the wind-up and the held aim; the skull starts 3 units ahead
// and follows the target.
TEST_F(LeapSmashAndThrow, TheSkullTelegraphsWindUpPlusAimThenHomesFromThreeAhead) {
    auto& config = Serve<SkullEnemyAbilityConfig>(EnemyType::Tank);
    config.prepareAnimation = Clip("SkullPrepare", 0.5F);
    // The event comes well before the clip ends, and the tree's run is measured to the event and
    // not to the clip's 0.4 s.
    config.endAnimation = Clip("SkullShoot", 0.4F, {{0.1F, "ShootSkull"}});
    config.damageMultiplier = 1.0F;
    TreeBuilder b("Skull");
    auto tree = b.Root(b.Node(engine::behaviour::Sequence{},
                              {b.Node(SkullPrepareAbilityNode{}), b.Node(SkullAbilityNode{}),
                               b.Node(SkullEndAbilityNode{})}))
                    .Build();
    engine::GameObject& boss = Fighter(tree, EnemyType::Tank);
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 10.0F});
    boss.GetComponent<Combat>()->SetTarget(&target);
    const int frames = RunToEnd(boss);
    EXPECT_EQ(TreeOf(boss).Tree()->Status(), TaskStatus::Success);
    // Wind-up 0.5 s, held aim 2 s and 0.1 s to "ShootSkull" make 2.6 s, or 156 frames; the
    // tolerance leaves room for the changes from task to task.
    EXPECT_NEAR(static_cast<float>(frames) * kLeapFrame, 0.5F + 2.0F + 0.1F, 4.0F * kLeapFrame);
    ASSERT_EQ(indicators.lineTimes.size(), 1u);
    // 0.5 + 2 = 2.5 s: the telegraph leaves out the last 0.1 s before the shot.
    EXPECT_FLOAT_EQ(indicators.lineTimes[0], 2.5F);
    ASSERT_EQ(projectiles.takes.size(), 1u);
    EXPECT_LT(engine::Vector3::Distance(projectiles.takes[0].start, {0.0F, 0.0F, 3.0F}), 1e-3F);
    // The request carries the target's transform and not just a point, which lets the skull follow
    // it.
    EXPECT_EQ(projectiles.takes[0].request.transform.Get(), target.transform());
    EXPECT_EQ(projectiles.takes[0].damage,
              boss.GetComponent<EnemyStats>()->GetDamage(config.damageMultiplier));
}

// The ricochet flies at where the target stood at "Throw" (not where it goes next), from 1
// above the thrower, and the hand's weapon hides meanwhile.
TEST_F(LeapSmashAndThrow, ARicochetAimsWhereTheTargetStoodAtTheThrowAndHidesTheHandsWeapon) {
    auto& config = Serve<RicochetEnemyAbilityConfig>(EnemyType::Tank);
    config.prepareEndAnimation = Clip("RicochetThrow", 0.5F, {{0.25F, "Throw"}});
    engine::GameObject& boss =
        Fighter<FloatingWeapon>(Single(RicochetAbilityNode{}), EnemyType::Tank);
    engine::GameObject* model = scene.GetWorld().CreateGameObject("Weapon");
    model->transform()->SetParent(boss.transform());
    boss.GetComponent<FloatingWeapon>()->visual = model;
    projectiles.next = MakeActor<Projectile>("thrown weapon").GetComponent<Projectile>();
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 6.0F});
    boss.GetComponent<Combat>()->SetTarget(&target);
    auto& tree = TreeOf(boss);
    tree.restartWhenComplete = false;
    tree.EnableBehaviour();
    // 6 frames are 0.1 s, still before "Throw" at 0.25 s, so the target's first move falls within
    // the wind-up.
    Tick(6, kLeapFrame);
    target.transform()->SetPosition({2.0F, 0.0F, 6.0F});
    for (int frame = 0; frame < 60 && projectiles.takes.empty(); ++frame) {
        Tick(1, kLeapFrame);
    }
    // Moves the target once more after the throw. Of the three x values 0, 2 and 4, only 2 is
    // where it stood at the event.
    target.transform()->SetPosition({4.0F, 0.0F, 6.0F});
    ASSERT_EQ(projectiles.takes.size(), 1u);
    EXPECT_EQ(projectiles.takes[0].request.position, (engine::Vector3{2.0F, 0.0F, 6.0F}));
    // No transform is passed, so the projectile has a fixed point to fly to and nothing to follow.
    EXPECT_EQ(projectiles.takes[0].request.transform.Get(), nullptr);
    EXPECT_EQ(projectiles.takes[0].start, (engine::Vector3{0.0F, 1.0F, 0.0F}));
    EXPECT_FALSE(model->ActiveSelf());
    // The test brings no projectile back, so the weapon is shown again by a direct call.
    boss.GetComponent<FloatingWeapon>()->Show();
    EXPECT_TRUE(model->ActiveSelf());
}

// A weapon whose projectile does not load is logged and back in the hand at once.
TEST_F(LeapSmashAndThrow, ARicochetWhoseProjectileDoesNotLoadKeepsTheWeaponInTheHand) {
    // This test leaves projectiles.next unset, so the pool has nothing to deliver at the throw.
    auto& config = Serve<RicochetEnemyAbilityConfig>(EnemyType::Tank);
    config.prepareEndAnimation = Clip("RicochetThrow", 0.3F, {{0.1F, "Throw"}});
    engine::GameObject& boss =
        Fighter<FloatingWeapon>(Single(RicochetAbilityNode{}), EnemyType::Tank);
    engine::GameObject* model = scene.GetWorld().CreateGameObject("Weapon");
    model->transform()->SetParent(boss.transform());
    boss.GetComponent<FloatingWeapon>()->visual = model;
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 6.0F});
    boss.GetComponent<Combat>()->SetTarget(&target);
    ASSERT_GT(RunToEnd(boss), 0);
    // The take is recorded even though no projectile came of it, which shows that the throw was
    // really tried.
    ASSERT_EQ(projectiles.takes.size(), 1u);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "Ricochet ability " + config.name + ": the thrown weapon's projectile did not load"));
}

// The shockwave's telegraph grows for the prepare clip and stays `duration`; the area lives
// `duration` and the wave task holds as long.
TEST_F(LeapSmashAndThrow, AShockwaveTelegraphGrowsForTheChargeAndTheWaveHoldsItsDuration) {
    auto& config = Serve<ShockwaveEnemyAbilityConfig>(EnemyType::Tank);
    config.radius = 4.0F;
    config.interval = 0.5F;
    config.duration = 2.0F;
    config.damageMultiplier = 1.0F;
    // Neither clip has an event, so the first and last tasks are timed by the clip lengths alone.
    config.prepareAnimation = Clip("ShockCharge", 0.6F);
    config.endAnimation = Clip("ShockEnd", 0.3F);
    TreeBuilder b("Shockwave");
    auto tree = b.Root(b.Node(engine::behaviour::Sequence{},
                              {b.Node(PrepareShockwaveAbilityNode{}),
                               b.Node(ShockwaveAbilityNode{}), b.Node(ShockwaveEndAbilityNode{})}))
                    .Build();
    // Standing away from the origin lets the blast's position prove that the wave is centred on
    // the boss.
    engine::GameObject& boss = Fighter(tree, EnemyType::Tank, {1.0F, 0.0F, 2.0F});
    const int frames = RunToEnd(boss);
    EXPECT_EQ(TreeOf(boss).Tree()->Status(), TaskStatus::Success);
    // Charge 0.6 s, wave 2 s and end clip 0.3 s make 2.9 s, or 174 frames.
    EXPECT_NEAR(static_cast<float>(frames) * kLeapFrame, 0.6F + 2.0F + 0.3F, 4.0F * kLeapFrame);
    ASSERT_EQ(indicators.zones.size(), 1u);
    // The growth lasts as long as the charge clip, so the zone reaches its full size when the wave
    // begins.
    EXPECT_FLOAT_EQ(indicators.zones[0].growTime, 0.6F);
    EXPECT_FLOAT_EQ(indicators.zones[0].stay, 2.0F);
    EXPECT_FLOAT_EQ(indicators.zones[0].radius, 4.0F);
    ASSERT_EQ(effectAreas.blasts.size(), 1u);
    EXPECT_EQ(effectAreas.blasts[0].position, (engine::Vector3{1.0F, 0.0F, 2.0F}));
    EXPECT_FLOAT_EQ(effectAreas.blasts[0].radius, 4.0F);
    EXPECT_FLOAT_EQ(effectAreas.blasts[0].lifetime, 2.0F);
    // The interval is handed on as configured; with a lifetime of 2 s it fits four times into the
    // wave.
    EXPECT_FLOAT_EQ(effectAreas.blasts[0].interval, 0.5F);
}

}  // namespace
}  // namespace game::ai_test
