/*
 * Runs the gunner's spray, the windmill, the cannon and the tree-switching tasks on spawned
 * fighters and checks hits, timing, placement and logged errors. Many tests put one task alone in
 * a tree, with a served config and a target at a chosen angle and distance, then tick the tree to
 * its end and read damage events, status and transforms. The windmill gate and the switches run in
 * sequences, since their effect shows in the tasks around them. A target, count or angle that a
 * task takes from its tree comes through a variable bound by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/actors/MachineGun.h"
#include "combat/ai/abilities/BehaviourSwitchNodes.h"
#include "combat/ai/abilities/CannonAttackAbilityNodes.h"
#include "combat/ai/abilities/SpreadfireAbilityNodes.h"
#include "combat/ai/abilities/WindmillAbilityNodes.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/behaviour/Composites.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "tests/combat/ai/AbilityRig.h"

namespace game::ai_test {
namespace {

using engine::behaviour::SharedVariable;
using engine::behaviour::TaskStatus;
using engine::behaviour::TreeBuilder;

constexpr float kFrame = 1.0F / 60.0F;

class GunnerAndPhaseTasks : public AbilityRig {
protected:
    // Trees switched to are loaded from the shipped data.
    GunnerAndPhaseTasks() {
        engine::behaviour::RegisterBehaviourTypes(engine::TypeRegistry::Global());
    }

    template <typename F>
    int Until(F condition, int limit = 900) {
        for (int frame = 1; frame <= limit; ++frame) {
            Tick(1, kFrame);
            if (condition()) {
                return frame;
            }
        }
        return -1;
    }
    DamageLineIndicator& Line() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Line");
        actors.emplace_back(object);
        return *object->AddComponent<DamageLineIndicator>();
    }
    // Yaw of a facing in [0, 360).
    static float Yaw(const engine::Transform& transform) {
        const engine::Vector3 forward = transform.Forward();
        // The order of x and z makes +z 0° and +x 90°, the same sense as Off(): a boss turned onto
        // Off(60, 4) reads 60.
        return Wrapped(std::atan2(forward.x, forward.z) * 180.0F / 3.14159265F);
    }
    static float Wrapped(float degrees) {
        // fmod keeps the sign of its argument, so -30 stays -30 here and becomes 330 below, while
        // 725 becomes 5 straight away.
        const float wrapped = std::fmod(degrees, 360.0F);
        return wrapped < 0.0F ? wrapped + 360.0F : wrapped;
    }
    // A point at `degrees` off the +z forward, `distance` away on the ground, at `height`.
    static engine::Vector3 Off(float degrees, float distance, float height = 0.0F) {
        // The height is added after the turn, so the ground distance and the angle stay as given:
        // Off(0, 4.9, 10) is 4.9 away on the ground but about 11.1 in a straight line.
        return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up) *
                   engine::Vector3{0.0F, 0.0F, distance} +
               engine::Vector3{0.0F, height, 0.0F};
    }
};

// Changes the config in place and returns the same reference, so it can wrap Serve() in one
// expression and later edits still reach the served config. The angle gives a half cone of 15°,
// and the multiplier of 1 makes one bullet cost GetDamage(1).
SpreadfireEnemyAbilityConfig& Spray(SpreadfireEnemyAbilityConfig& config) {
    config.spreadAngle = 30.0F;
    config.distance = 5.0F;
    config.damageMultiplier = 1.0F;
    return config;
}

// One hit test every `bulletPerSecond`, restarting from 0: at most ten in 2 s of frames and
// a long frame still only one; the gun's sound runs exactly while the fire task runs.
TEST_F(GunnerAndPhaseTasks, SpreadfireTestsAtItsIntervalAndFiresTheGunOnlyWhileFiring) {
    auto& config = Spray(Serve<SpreadfireEnemyAbilityConfig>(EnemyType::Tank));
    config.bulletPerSecond = 0.2F;
    config.shootDuration = 2.0F;
    struct Case {
        float frame;
        int minHits;
        int maxHits;
    };
    // The interval is 12 frames at 60 a second, and restarting from 0 drops what a frame
    // overshoots: 2 s give ten tests, or nine if rounding stretches the intervals to 13 frames.
    // Frames of 1 s would fit five intervals but make one test apiece, three in all, and a single
    // 2.5 s frame outlasts the firing with one.
    for (const Case& c : {Case{kFrame, 9, 10}, Case{1.0F, 3, 3}, Case{2.5F, 1, 1}}) {
        SCOPED_TRACE(c.frame);
        engine::GameObject& gunner =
            Fighter<MachineGun>(Single(SpreadfireAbilityNode{}), EnemyType::Tank);
        auto& gun = *gunner.GetComponent<MachineGun>();
        gun.shootSfx = "Sound minigun";
        ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 3.0F});
        gunner.GetComponent<Combat>()->SetTarget(&target);
        auto& tree = TreeOf(gunner);
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        int frames = 0;
        // The first tick is made unconditionally; 400 frames cap a task that fails to end, against
        // about 120 for the short frames.
        while (frames < 400 && (frames == 0 || tree.IsRunning())) {
            Tick(1, c.frame);
            ++frames;
            if (tree.IsRunning()) {
                EXPECT_TRUE(gun.ShotSoundRunning());
            }
        }
        const int hits = Lost(target) / gunner.GetComponent<EnemyStats>()->GetDamage(1.0F);
        EXPECT_GE(hits, c.minHits);
        EXPECT_LE(hits, c.maxHits);
        EXPECT_FALSE(gun.ShotSoundRunning()) << "off once the fire task ends";
    }
}

// The cone is strict at half the spread and the reach is measured on the ground, whatever the
// height; a bullet hit with the spreadfire sound.
TEST_F(GunnerAndPhaseTasks, SpreadfireHitsOnlyStrictlyInsideItsConeAndFlatReach) {
    auto& config = Spray(Serve<SpreadfireEnemyAbilityConfig>(EnemyType::Tank));
    config.bulletPerSecond = 0.2F;
    // Longer than one interval of 0.2 s and shorter than two, so a target in reach is hit exactly
    // once.
    config.shootDuration = 0.25F;
    struct Case {
        engine::Vector3 at;
        bool hit;
    };
    // Half of the 30° spread is 15°, which itself misses while 14° hits on either side. On the
    // ground 5.5 is beyond the reach of 5; 4.9 is within it even 10 units up.
    const std::vector<Case> cases = {
        {Off(15.0F, 3.0F), false},      {Off(14.0F, 3.0F), true},       {Off(-14.0F, 3.0F), true},
        {Off(0.0F, 5.5F, 0.0F), false}, {Off(0.0F, 4.9F, 10.0F), true}, {Off(180.0F, 3.0F), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z);
        engine::GameObject& gunner = Fighter(Single(SpreadfireAbilityNode{}), EnemyType::Tank);
        ActorHealth& target = Tough(Team::Player, c.at);
        std::vector<DamageArgs> hits;
        // Declared after `hits`, so it is destroyed first and the callback cannot outlive the
        // vector it writes to.
        const engine::ScopedSubscription watching(target.OnDamageTaken(),
                                                  [&](const DamageArgs& a) { hits.push_back(a); });
        gunner.GetComponent<Combat>()->SetTarget(&target);
        ASSERT_GT(RunToEnd(gunner), 0);
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_EQ(hits[0].damageType, DamageType::Bullet);
            EXPECT_EQ(hits[0].damageSoundType, DamageSoundType::SpreadFireDamage);
        }
    }
}

// A prepare without a target fails, logged; a fire task without one succeeds at once.
TEST_F(GunnerAndPhaseTasks, SpreadfireWithoutTargetFailsToPrepareAndFiresNothing) {
    auto& config = Spray(Serve<SpreadfireEnemyAbilityConfig>(EnemyType::Tank));
    config.shootDuration = 2.0F;
    engine::GameObject& preparer = Fighter(Single(SpreadfirePrepareAbilityNode{}), EnemyType::Tank);
    EXPECT_EQ(RunToEnd(preparer), 1);
    EXPECT_EQ(TreeOf(preparer).Tree()->Status(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Spreadfire " + config.name + " started without a target"));
    engine::GameObject& shooter = Fighter(Single(SpreadfireAbilityNode{}), EnemyType::Tank);
    // One frame, although shootDuration is 2 s: without a target the task does not wait out its
    // time.
    EXPECT_EQ(RunToEnd(shooter), 1);
    EXPECT_EQ(TreeOf(shooter).Tree()->Status(), TaskStatus::Success);
}

// Gate and attack over the shared count: ordinary, ordinary, final, then the gate fails once
// and the cycle starts again.
TEST_F(GunnerAndPhaseTasks, TheWindmillGateAllowsItsAttacksWithTheLastFinalThenResets) {
    auto& config = Serve<WindmillEnemyAbilityConfig>(EnemyType::Tank);
    config.attackAmount = 3;
    config.damageZoneAmount = 4;
    config.attackAnimation = Clip("Attack", 0.2F, {{0.1F, "Attack"}});
    config.finalAttackAnimation = Clip("FinalAttack", 0.2F, {{0.1F, "Attack"}});
    TreeBuilder b("Windmill");
    b.Variable<int>("Count", 0);
    b.Variable<float>("Angle", 0.0F);
    CanLaunchWindmillAttack gate;
    gate.attackCount = SharedVariable<int>::Bound("Count");
    WindmillAttackAbilityNode attack;
    attack.attackCount = SharedVariable<int>::Bound("Count");
    attack.currentAngle = SharedVariable<float>::Bound("Angle");
    auto tree =
        b.Root(b.Node(engine::behaviour::Sequence{}, {b.Node(gate), b.Node(attack)})).Build();
    engine::GameObject& boss = Fighter(tree, EnemyType::Tank);
    auto& component = TreeOf(boss);
    // The config goes to the gate found in the component's tree, not to the local `gate` that was
    // added to the builder, and it is set before the first run.
    component.Tree()->FindTasks<CanLaunchWindmillAttack>()[0]->SetEnemyAbilityConfig(&config);
    std::vector<TaskStatus> runs;
    component.restartWhenComplete = false;
    // Count survives from run to run because the component keeps its variables: it goes 1, 2, 3,
    // then the gate fails and sets it back to 0, and the fifth run leaves it at 1. The failed run
    // plays no clip, hence four clips for five runs.
    for (int run = 0; run < 5; ++run) {
        component.EnableBehaviour();
        ASSERT_GT(Until([&] { return !component.IsRunning(); }), 0);
        runs.push_back(component.Tree()->Status());
    }
    EXPECT_EQ(runs, (std::vector<TaskStatus>{TaskStatus::Success, TaskStatus::Success,
                                             TaskStatus::Success, TaskStatus::Failure,
                                             TaskStatus::Success}));
    EXPECT_EQ(boss.GetComponent<ClipRecorder>()->played,
              (std::vector<std::string>{"Attack", "Attack", "FinalAttack", "Attack"}));
    EXPECT_EQ(*component.Variables()->Get<int>("Count"), 1);
    EXPECT_EQ(effectAreas.lineExplosions, 16) << "four lines an attack";

    // Without lines an attack explodes nowhere and divides by nothing; without attacks the gate
    // never passes. Each is logged once.
    config.damageZoneAmount = 0;
    // Count is 1 here, so the gate still lets this attack through while the total of explosions
    // stays at 16.
    component.EnableBehaviour();
    ASSERT_GT(Until([&] { return !component.IsRunning(); }), 0);
    EXPECT_EQ(component.Tree()->Status(), TaskStatus::Success);
    EXPECT_EQ(effectAreas.lineExplosions, 16);
    config.attackAmount = 0;
    for (int run = 0; run < 2; ++run) {
        component.EnableBehaviour();
        ASSERT_GT(Until([&] { return !component.IsRunning(); }), 0);
        EXPECT_EQ(component.Tree()->Status(), TaskStatus::Failure);
    }
    EXPECT_EQ(log.Count("has no lines"), 1);
    EXPECT_EQ(log.Count("has no attacks to make"), 1);
}

// The fan spreads evenly over the telegraphs that have arrived (two are 180° apart before the
// third) and, once all four are there, lies at the angle and every 90° from it.
TEST_F(GunnerAndPhaseTasks, TheWindmillFanSpreadsOverTheTelegraphsThatHaveArrived) {
    const engine::RandomStateScope seeded(7);
    auto& config = Serve<WindmillEnemyAbilityConfig>(EnemyType::Tank);
    config.damageZoneAmount = 4;
    config.holdDuration = 2.0F;
    config.rotationSpeed = 45.0F;
    TreeBuilder b("Fan");
    b.Variable<float>("Angle", 0.0F);
    WindmillLoopAbilityNode loop;
    loop.currentAngle = SharedVariable<float>::Bound("Angle");
    engine::GameObject& boss = Fighter(b.Root(b.Node(loop)).Build(), EnemyType::Tank);
    std::vector<DamageLineIndicator*> lines = {&Line(), &Line(), &Line(), &Line()};
    indicators.lineStock = lines;
    // Requested lines are held back until ReleaseLine hands one out, which lets the test look at
    // the fan while it is incomplete.
    indicators.holdLines = true;
    auto& tree = TreeOf(boss);
    tree.EnableBehaviour();
    Tick(1, kFrame);
    const auto angle = [&] { return *tree.Variables()->Get<float>("Angle"); };
    const auto expectFan = [&](int arrived) {
        for (int k = 0; k < arrived; ++k) {
            const float off = Wrapped(Yaw(*lines[k]->transform()) - angle() - 360.0F / arrived * k);
            // A tiny error below zero wraps to just under 360, so the shorter way round is
            // compared: 359.995 counts as 0.005.
            EXPECT_NEAR(std::min(off, 360.0F - off), 0.0F, 1e-2F) << k << " of " << arrived;
        }
    };
    const auto arrive = [&] {
        indicators.ReleaseLine();
        // Two ticks let the task take in the new line and lay out the fan again. The whole test
        // uses ten frames, far fewer than the 120 of the hold.
        Tick(2, kFrame);
    };
    arrive();
    arrive();
    expectFan(2);
    arrive();
    arrive();
    expectFan(4);
    const float before = angle();
    Tick(1, kFrame);
    // The sign is dropped, so a turn either way passes; one frame covers 45 / 60 = 0.75°.
    EXPECT_NEAR(std::abs(angle() - before), 45.0F * kFrame, 1e-4F) << "turning at its speed";
}

// Wherever it stood, the teleport lands on (0, 1, 0) facing 189°.
TEST_F(GunnerAndPhaseTasks, TheWindmillTeleportAlwaysLandsOnTheFixedSpot) {
    auto& config = Serve<WindmillEnemyAbilityConfig>(EnemyType::Tank);
    config.teleportOutAnimation = Clip("Out", 0.2F);
    config.teleportInAnimation = Clip("In", 0.2F);
    // From the origin a move by (0, 1, 0) would also end on the right spot; the first start, off
    // to the side, tells a fixed spot from an offset.
    for (const engine::Vector3& from :
         {engine::Vector3{7.0F, 0.0F, -3.0F}, engine::Vector3::zero}) {
        engine::GameObject& boss =
            Fighter(Single(WindmillTeleportAbilityNode{}), EnemyType::Tank, from);
        ASSERT_GT(RunToEnd(boss), 0);
        EXPECT_EQ(TreeOf(boss).Tree()->Status(), TaskStatus::Success);
        EXPECT_LT(engine::Vector3::Distance(boss.transform()->Position(), {0.0F, 1.0F, 0.0F}),
                  1e-5F);
        EXPECT_NEAR(Yaw(*boss.transform()), 189.0F, 1e-3F);
    }
}

// The shot's cone is strict at half its angle, its reach inclusive and flat; an explosive hit.
// Hit or not, its effect plays once where the boss stands, along its facing.
TEST_F(GunnerAndPhaseTasks, TheCannonShotHitsInsideItsStrictConeAndInclusiveFlatReach) {
    Serve<CannonAttackEnemyAbilityConfig>(EnemyType::Tank).cannonAttackAnimation =
        Clip("Shot", 0.2F);
    struct Case {
        engine::Vector3 at;
        bool hit;
    };
    // Again 15° is the excluded edge, but a distance of exactly 1 counts while 1.01 does not, and
    // a height of 5 is ignored. Angle and reach come from the served config as it stands; the test
    // sets just the clip.
    const std::vector<Case> cases = {
        {Off(15.0F, 0.5F), false}, {Off(14.0F, 0.5F), true},      {Off(0.0F, 1.0F), true},
        {Off(0.0F, 1.01F), false}, {Off(0.0F, 0.9F, 5.0F), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z);
        TreeBuilder b("Shot");
        b.Variable<engine::Ref<engine::Transform>>("Target", nullptr);
        FinishCannonAttackAbilityNode fire;
        fire.targetTransform = SharedVariable<engine::Ref<engine::Transform>>::Bound("Target");
        engine::GameObject& boss = Fighter(b.Root(b.Node(fire)).Build(), EnemyType::Tank);
        ActorHealth& target = Tough(Team::Player, c.at);
        boss.GetComponent<Combat>()->SetTarget(&target);
        // No earlier task could fill the shared variable in this one-task tree, so the test writes
        // it.
        TreeOf(boss).Variables()->Set<engine::Ref<engine::Transform>>("Target", target.transform());
        std::vector<DamageArgs> hits;
        const engine::ScopedSubscription watching(target.OnDamageTaken(),
                                                  [&](const DamageArgs& a) { hits.push_back(a); });
        shotVfx.shots.clear();
        ASSERT_GT(RunToEnd(boss), 0);
        ASSERT_EQ(shotVfx.shots.size(), 1u);
        EXPECT_EQ(shotVfx.shots[0].first, boss.transform()->Position());
        EXPECT_EQ(shotVfx.shots[0].second, boss.transform()->Forward());
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_EQ(hits[0].damageType, DamageType::Explosive);
        }
    }
}

// The aim lasts the preparation clip plus the charge time; its turn never passes the target.
// The dash ends only within its distance in all three axes; without a target it fails.
TEST_F(GunnerAndPhaseTasks, TheCannonAimsForClipPlusChargeWithoutOvershootAndDashesIn3D) {
    auto& config = Serve<CannonAttackEnemyAbilityConfig>(EnemyType::Tank);
    config.cannonAttackPreparationAnimation = Clip("AimPrepare", 0.5F);
    config.cannonAttackRotationCurve = engine::AnimationCurve::Linear(0.0F, 1.0F, 1.0F, 1.0F);
    // Large enough that one frame's turn would go far past the 60° to the target if it were not
    // limited.
    config.cannonAttackRotationSpeedMultiplier = 100000.0F;
    TreeBuilder b("Aim");
    b.Variable<engine::Ref<engine::Transform>>("Target", nullptr);
    CannonAttackAbilityNode aim;
    aim.targetTransform = SharedVariable<engine::Ref<engine::Transform>>::Bound("Target");
    engine::GameObject& boss = Fighter(b.Root(b.Node(aim)).Build(), EnemyType::Tank);
    ActorHealth& target = Tough(Team::Player, Off(60.0F, 4.0F));
    // The aim gets its target from the variable, with none set on Combat; the dash further down
    // starts with a null variable and a target on Combat.
    TreeOf(boss).Variables()->Set<engine::Ref<engine::Transform>>("Target", target.transform());
    const int frames = RunToEnd(boss);
    // The clip gives 0.5 s; the other 3 s are the charge time, which the test leaves as served.
    EXPECT_NEAR(frames * kFrame, 3.5F, 2.5F * kFrame);
    EXPECT_NEAR(Yaw(*boss.transform()), 60.0F, 1e-2F) << "turned onto the target, not past it";

    TreeBuilder d("Dash");
    d.Variable<engine::Ref<engine::Transform>>("Target", nullptr);
    PrepareCannonAttackAbilityNode dash;
    dash.targetTransform = SharedVariable<engine::Ref<engine::Transform>>::Bound("Target");
    config.dashStartDelay = 0.0F;
    config.dashMovementSpeed = 6.0F;
    engine::GameObject& dasher = Fighter(d.Root(d.Node(dash)).Build(), EnemyType::Tank);
    // The target is 3 up and 0.5 ahead: 0.5 away on the ground but about 3.04 in space, so a boss
    // that ends above 1.5 has closed the height too.
    ActorHealth& above = Tough(Team::Player, {0.0F, 3.0F, 0.5F});
    dasher.GetComponent<Combat>()->SetTarget(&above);
    ASSERT_GT(RunToEnd(dasher), 0);
    EXPECT_LT(
        engine::Vector3::Distance(dasher.transform()->Position(), above.transform()->Position()),
        config.dashDistanceToPlayer);
    EXPECT_GT(dasher.transform()->Position().y, 1.5F) << "the height counts for the dash";

    TreeBuilder a("Dash");
    a.Variable<engine::Ref<engine::Transform>>("Target", nullptr);
    engine::GameObject& alone = Fighter(a.Root(a.Node(dash)).Build(), EnemyType::Tank);
    EXPECT_EQ(RunToEnd(alone), 1);
    EXPECT_EQ(TreeOf(alone).Tree()->Status(), TaskStatus::Failure);
}

// The switch: the old tree stops at once, the new one (loaded by its address) runs a frame
// later with its own variables; what the old tree turned off stays off. Both toggles finish
// in one tick, chained.
TEST_F(GunnerAndPhaseTasks, ASwitchRunsTheNewTreeAFrameLaterFreshAndTogglesChainInOneTick) {
    TreeBuilder b("Phase");
    b.Variable<float>("StunDuration", 3.0F);
    SwitchBehaviorNode toTank;
    toTank.behavior = "BT_Tank";
    auto phase = b.Root(b.Node(engine::behaviour::Sequence{},
                               {b.Node(TurnOffDamageableNode{}), b.Node(toTank)}))
                     .Build();
    engine::GameObject& boss = Fighter(phase, EnemyType::Tank);
    auto& tree = TreeOf(boss);
    tree.EnableBehaviour();
    // This tick turns damage off and asks for the switch; the old tree has stopped, yet its name
    // stays until the next tick installs the new one.
    Tick(1, kFrame);
    EXPECT_EQ(tree.Behaviour()->name, "Phase") << "no tree in the switch's frame";
    EXPECT_FALSE(tree.IsRunning());
    EXPECT_TRUE(boss.GetComponent<ActorHealth>()->Invincible());
    Tick(1, kFrame);
    ASSERT_EQ(tree.Behaviour()->name, "BT_Tank");
    EXPECT_TRUE(tree.IsRunning());
    EXPECT_EQ(*tree.Variables()->Get<float>("StunDuration"), 0.0F) << "the new tree's own";
    EXPECT_TRUE(boss.GetComponent<ActorHealth>()->Invincible()) << "off stays off";

    TreeBuilder t("Toggles");
    // The probe stands last, so its single run within one tick shows that the three toggles before
    // it finished in that tick. The last toggle decides the end state: off.
    auto toggles = t.Root(t.Node(engine::behaviour::Sequence{},
                                 {t.Node(TurnOffDamageableNode{}), t.Node(TurnOnDamageableNode{}),
                                  t.Node(TurnOffDamageableNode{}), t.Node(ProbeAbility{})}))
                       .Build();
    engine::GameObject& toggled = Fighter(toggles, EnemyType::Tank);
    EXPECT_EQ(RunToEnd(toggled), 1);
    EXPECT_EQ(ProbeAbility::runs, 1);
    EXPECT_TRUE(toggled.GetComponent<ActorHealth>()->Invincible());
}

// A switch without a tree is logged once and the tree goes on; an unknown one is logged and
// nothing is switched.
TEST_F(GunnerAndPhaseTasks, ASwitchWithoutOrWithAnUnknownTreeIsLoggedAndTheTreeGoesOn) {
    for (const std::string& behavior : {std::string(), std::string("BT_Nowhere")}) {
        SCOPED_TRACE(behavior);
        // The counter is static and so shared by all probes; without the reset the second case
        // would start at 2.
        ProbeAbility::runs = 0;
        TreeBuilder b("Lost");
        SwitchBehaviorNode nowhere;
        nowhere.behavior = behavior;
        auto lost =
            b.Root(b.Node(engine::behaviour::Sequence{}, {b.Node(nowhere), b.Node(ProbeAbility{})}))
                .Build();
        engine::GameObject& boss = Fighter(lost, EnemyType::Tank);
        auto& tree = TreeOf(boss);
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(RunToEnd(boss), 1);
        }
        // A switch takes effect a frame late, so two more ticks give an unwanted one time to show
        // before the name is checked.
        Tick(2, kFrame);
        EXPECT_EQ(ProbeAbility::runs, 2);
        EXPECT_EQ(tree.Behaviour()->name, "Lost");
    }
    // Each case ran its tree twice, so a count of 1 means the second run stayed silent.
    EXPECT_EQ(log.Count("has a switch without a behaviour"), 1);
    EXPECT_EQ(log.Count("\"BT_Nowhere\" cannot be loaded"), 1);
}

}  // namespace
}  // namespace game::ai_test
