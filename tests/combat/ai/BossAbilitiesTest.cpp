/*
 * Runs three boss abilities, slam, stomp and super jump, as behaviour trees frame by frame and
 * checks their timing, geometry, damage and what an abort gives back. Each ability is a sequence
 * of three tasks built by a small tree function; a test changes the served config, spawns a
 * fighter, enables its tree and ticks it at a fixed frame while it reads task status. Effects
 * outside the tasks are read from the rig's records of zones, lines, blasts and projectiles, which
 * outlive a case, so the lists a case counts are cleared first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/ai/abilities/HammerSlamAbilityNodes.h"
#include "combat/ai/abilities/StompAbilityNodes.h"
#include "combat/ai/abilities/SuperJumpAbilityNodes.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "engine/behaviour/Composites.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/utils/SceneInstance.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/combat/ai/AbilityRig.h"

namespace game::ai_test {
namespace {

using engine::behaviour::SharedVariable;
using engine::behaviour::TaskStatus;
using engine::behaviour::TreeBuilder;

// At this step 1 s is 60 ticks. The timing checks allow 2.5 frames either way, so a 1 s clip
// passes with 58 to 62 ticks.
constexpr float kFrame = 1.0F / 60.0F;

// The boss abilities on a tank-kind fighter at the origin facing +z.
class BossAbilities : public AbilityRig {
protected:
    // This body runs before the rig's members are destroyed, so the scene-wide instance is
    // withdrawn first. Tests that do not call Player() leave player_ null and have nothing to
    // withdraw.
    ~BossAbilities() override {
        if (player_ != nullptr) {
            SceneInstance<PlayerBehaviour>::Clear(player_);
        }
    }

    // Puts an indicator in the test world and adds its object to the rig's `actors`, as Player()
    // does. Tests hand the result to `indicators` as stock and keep the reference to read where
    // the ability moved it.
    template <typename T>
    T& Indicator(const std::string& name) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        actors.emplace_back(object);
        return *object->AddComponent<T>();
    }
    // Publishes a new player as the scene's instance, through which the stomp's hold and the jump
    // find whom to follow; those tests set no combat target. A second call replaces the instance
    // and player_, so the destructor withdraws the latest one.
    PlayerBehaviour& Player(const engine::Vector3& at) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Player");
        actors.emplace_back(object);
        player_ = object->AddComponent<PlayerBehaviour>();
        object->transform()->SetPosition(at);
        SceneInstance<PlayerBehaviour>::Set(player_);
        return *player_;
    }
    // Both conditions are needed to leave a `while` loop: the tree may stop as a whole, or the
    // task may finish while the sequence goes on with the next.
    static bool Running(engine::GameObject& boss, const engine::behaviour::Task* task) {
        return TreeOf(boss).IsRunning() && task->Status() == TaskStatus::Running;
    }
    // Steps until the condition holds; the frames it took, -1 past `limit`.
    template <typename F>
    int Until(F condition, int limit = 900) {
        // The tick comes before the check, so a condition that already holds still costs one frame
        // and a success returns at least 1. The default limit is 15 s of simulated time at this
        // frame; ASSERT_GT(..., 0) at the call catches the -1.
        for (int frame = 1; frame <= limit; ++frame) {
            Tick(1, kFrame);
            if (condition()) {
                return frame;
            }
        }
        return -1;
    }
    // Positive from +z towards +x: a boss facing +z that turns to a player on +x gives a positive
    // angle.
    static float SignedYaw(const engine::Vector3& from, const engine::Vector3& to) {
        return engine::Vector3::SignedAngle(from, to, engine::Vector3::up);
    }

    PlayerBehaviour* player_ = nullptr;
};

// The slam's three tasks in order over the shared target and ring position.
std::shared_ptr<const engine::behaviour::BehaviourTree> SlamTree() {
    TreeBuilder b("Slam");
    // The wind-up and the flight bind to these names and so share one ring position and one
    // target. Target starts null and the tests leave it so: they set the target on the boss's
    // Combat instead. The landing task binds nothing.
    b.Variable<engine::Vector3>("Ring", engine::Vector3::zero);
    b.Variable<engine::Ref<engine::Transform>>("Target", nullptr);
    PrepareHammerSlamAbilityNode prepare;
    prepare.indicatorPosition = SharedVariable<engine::Vector3>::Bound("Ring");
    prepare.targetTransform = SharedVariable<engine::Ref<engine::Transform>>::Bound("Target");
    HammerSlamAbilityNode flight;
    flight.indicatorPosition = SharedVariable<engine::Vector3>::Bound("Ring");
    flight.targetTransform = SharedVariable<engine::Ref<engine::Transform>>::Bound("Target");
    return b
        .Root(b.Node(engine::behaviour::Sequence{},
                     {b.Node(prepare), b.Node(flight), b.Node(FinishHammerSlamAbilityNode{})}))
        .Build();
}

// The wind-up ring starts one unit ahead; the flight ring follows the target only in the
// flight's first 0.7 s; the boss lands on the ring once the flight clip's length has passed,
// and the blast, the ring's size, hits there with GetDamage(1.5). The boss is undamageable
// exactly from the wind-up's end until the landing clip completes.
TEST_F(BossAbilities, TheSlamRingIsEscapableOnlyEarlyInTheFlightAndTheBossLandsOnIt) {
    auto& config = Serve<HammerSlamEnemyAbilityConfig>(EnemyType::Tank);
    config.slamPreparationAnimation = Clip("SlamPrepare", 1.0F);
    config.slamFlightAnimation = Clip("SlamFlight", 1.2F);
    config.slamEndAnimation = Clip("SlamEnd", 0.5F);
    struct Case {
        float stepAfter;  // seconds into the flight when the target steps aside
        bool ringFollows;
    };
    // The aiming time of 0.7 s lies between the cases: a step at 0.3 s is still followed, one at
    // 0.8 s comes too late.
    for (const Case& c : {Case{0.3F, true}, Case{0.8F, false}}) {
        SCOPED_TRACE(c.stepAfter);
        indicators.zones.clear();
        effectAreas.blasts.clear();
        DamageZoneIndicator& flightZone = Indicator<DamageZoneIndicator>("FlightRing");
        // Order matters: the first ring in the stock serves the wind-up, the second the flight,
        // and flightZone is the one measured below.
        indicators.zoneStock = {&Indicator<DamageZoneIndicator>("WindUpRing"), &flightZone};
        engine::GameObject& boss = Fighter(SlamTree(), EnemyType::Tank);
        ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 5.0F});
        boss.GetComponent<Combat>()->SetTarget(&target);
        auto& health = *boss.GetComponent<ActorHealth>();
        auto& tree = TreeOf(boss);
        // With a restart the finished sequence would begin another slam, and the final checks on
        // the landing's status and the stopped tree would not hold.
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        Tick(1, kFrame);
        auto* windUp = tree.FindTasks<PrepareHammerSlamAbilityNode>()[0];
        auto* flight = tree.FindTasks<HammerSlamAbilityNode>()[0];
        auto* landing = tree.FindTasks<FinishHammerSlamAbilityNode>()[0];
        ASSERT_EQ(indicators.zones.size(), 1u);
        EXPECT_LT(engine::Vector3::Distance(indicators.zones[0].position, {0.0F, 0.0F, 1.0F}),
                  1e-4F)
            << "one unit ahead, not at the target";

        int windUpFrames = 1;
        while (Running(boss, windUp)) {
            EXPECT_FALSE(health.Invincible()) << "hittable while winding up";
            Tick(1, kFrame);
            ++windUpFrames;
        }
        EXPECT_NEAR(windUpFrames * kFrame, 1.0F, 2.5F * kFrame);
        // The second ring is there in the tick that ended the wind-up, because the sequence goes
        // on to the flight without waiting a frame.
        ASSERT_EQ(indicators.zones.size(), 2u);
        engine::Transform& flightRing = *flightZone.transform();
        float flown = 0.0F;
        engine::Vector3 ringAfterAiming;
        bool stepped = false;
        while (Running(boss, flight)) {
            EXPECT_TRUE(health.Invincible()) << "untouchable in the air";
            Tick(1, kFrame);
            flown += kFrame;
            if (!stepped && flown >= c.stepAfter) {
                stepped = true;
                target.transform()->SetPosition({4.0F, 0.0F, 5.0F});
            }
            // Sampling stops at 0.75 s, a little after the aiming time and before the late step at
            // 0.8 s, so the stored position is the one the ring must keep when the target moves.
            if (flown < 0.75F) {
                ringAfterAiming = flightRing.Position();
            }
        }
        const engine::Vector3 landedAt = boss.transform()->Position();
        EXPECT_LT(engine::Vector3::Distance(landedAt, flightRing.Position()), 1e-3F)
            << "on the ring when the clip's length has passed";
        if (c.ringFollows) {
            EXPECT_GT(flightRing.Position().x, 0.5F);
        } else {
            EXPECT_LT(engine::Vector3::Distance(flightRing.Position(), ringAfterAiming), 1e-4F)
                << "the ring stays once the aiming time is over";
        }
        // The blast belongs to the same tick in which the flight ended: nothing has been ticked
        // since the loop.
        ASSERT_EQ(effectAreas.blasts.size(), 1u);
        EXPECT_EQ(effectAreas.blasts[0].position, landedAt);
        EXPECT_FLOAT_EQ(effectAreas.blasts[0].radius, config.indicatorRadius);
        EXPECT_EQ(effectAreas.blasts[0].damage, boss.GetComponent<EnemyStats>()->GetDamage(1.5F));
        const int landingFrames = Until([&] { return !health.Invincible(); });
        EXPECT_NEAR(landingFrames * kFrame, 0.5F, 2.5F * kFrame);
        Tick(2, kFrame);
        EXPECT_EQ(landing->Status(), TaskStatus::Success);
        EXPECT_FALSE(tree.IsRunning());
    }
}

// Without a target the wind-up fails, logged, and the boss stays hittable; an aborted flight
// gives the boss its damageability back.
TEST_F(BossAbilities, ASlamWithoutTargetFailsAndAnAbortedFlightLeavesTheBossHittable) {
    auto& config = Serve<HammerSlamEnemyAbilityConfig>(EnemyType::Tank);
    config.slamPreparationAnimation = Clip("SlamPrepare", 0.5F);
    config.slamFlightAnimation = Clip("SlamFlight", 1.0F);
    engine::GameObject& alone = Fighter(SlamTree(), EnemyType::Tank);
    // The failure comes in the first tick, so the sequence stops there and does not reach the
    // flight, which would make the boss undamageable.
    EXPECT_EQ(RunToEnd(alone), 1);
    EXPECT_EQ(TreeOf(alone).Tree()->Status(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Hammer slam " + config.name + " started without a target"));
    EXPECT_FALSE(alone.GetComponent<ActorHealth>()->Invincible());

    engine::GameObject& boss = Fighter(SlamTree(), EnemyType::Tank);
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 5.0F});
    boss.GetComponent<Combat>()->SetTarget(&target);
    auto& tree = TreeOf(boss);
    tree.EnableBehaviour();
    auto* flight = tree.FindTasks<HammerSlamAbilityNode>()[0];
    ASSERT_GT(Until([&] { return flight->Status() == TaskStatus::Running; }), 0);
    // Ten ticks are a sixth of the 1 s flight, so the abort falls in the air. The assert before it
    // shows that there is protection to take away.
    Tick(10, kFrame);
    ASSERT_TRUE(boss.GetComponent<ActorHealth>()->Invincible());
    tree.DisableBehaviour();
    EXPECT_FALSE(boss.GetComponent<ActorHealth>()->Invincible());
}

// The stomp's three tasks in order.
std::shared_ptr<const engine::behaviour::BehaviourTree> StompTree() {
    TreeBuilder b("Stomp");
    return b
        .Root(b.Node(engine::behaviour::Sequence{},
                     {b.Node(StartStompAbilityNode{}), b.Node(StompHoldAbilityNode{}),
                      b.Node(FinishStompAbilityNode{})}))
        .Build();
}

// The fan: the start angle truncates, lines and projectiles share the directions, each
// projectile leaves with the boss's damage one unit out; the body is kinematic from the foot's
// raise until "Stomp", where the boss's lines go back to the pool.
TEST_F(BossAbilities, AStompFansItsLinesAndProjectilesAtTheTruncatedAnglesAndFreesTheBody) {
    auto& config = Serve<StompEnemyAbilityConfig>(EnemyType::Tank);
    config.stompStartAnimation = Clip("StompStart", 0.3F);
    config.stompEndAnimation = Clip("StompEnd", 0.6F, {{0.2F, "Stomp"}});
    config.holdDuration = 0.5F;
    config.indicatorChargeDuration = 0.3F;
    config.damageMultiplier = 2.0F;
    struct Case {
        int amount;
        int spacing;
        std::vector<float> angles;
    };
    // The first angle is minus half the fan's width, cut to a whole degree. Five at 20 span 80 and
    // start at -40; four at 15 span 45, so -22.5 becomes -22 and the rest follow at -7, 8 and 23,
    // slightly off symmetry. A single projectile goes straight ahead and an amount of 0 gives an
    // empty fan.
    const std::vector<Case> cases = {
        {5, 20, {-40.0F, -20.0F, 0.0F, 20.0F, 40.0F}},
        {4, 15, {-22.0F, -7.0F, 8.0F, 23.0F}},
        {1, 30, {0.0F}},
        {0, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        config.projectilesAmount = c.amount;
        config.angleBetweenProjectiles = c.spacing;
        projectiles.takes.clear();
        indicatorsPool.puts.clear();
        indicators.lineCharges.clear();
        engine::GameObject& boss = Fighter<engine::Rigidbody>(StompTree(), EnemyType::Tank);
        // Turned away from +z, so that angles measured from the world's axes instead of the boss's
        // facing would miss by 30°.
        boss.transform()->SetRotation(engine::Quaternion::Euler(0.0F, 30.0F, 0.0F));
        const engine::Vector3 forward = boss.transform()->Forward();
        std::vector<DamageLineIndicator*> lines;
        for (int i = 0; i < c.amount; ++i) {
            lines.push_back(&Indicator<DamageLineIndicator>("Line"));
            lines.back()->transform()->SetParent(boss.transform());
        }
        indicators.lineStock = lines;
        auto& body = *boss.GetComponent<engine::Rigidbody>();
        auto& tree = TreeOf(boss);
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        Tick(1, kFrame);
        EXPECT_TRUE(body.IsKinematic());
        auto* finish = tree.FindTasks<FinishStompAbilityNode>()[0];
        // The end clip has started but its "Stomp" at 0.2 s has not come, so the body is still
        // held and the lines are still out.
        ASSERT_GT(Until([&] { return finish->Status() == TaskStatus::Running; }), 0);
        EXPECT_TRUE(body.IsKinematic());
        ASSERT_EQ(indicators.lineCharges.size(), c.angles.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FLOAT_EQ(indicators.lineCharges[i], 0.8F) << "hold plus charge";
            EXPECT_NEAR(SignedYaw(forward, lines[i]->transform()->Forward()), c.angles[i], 1e-3F);
        }
        // The body's release marks the frame of the event; the pooled lines and the thrown
        // projectiles are checked in that same frame.
        ASSERT_GT(Until([&] { return !body.IsKinematic(); }), 0);
        EXPECT_EQ(indicatorsPool.puts.size(), lines.size());
        ASSERT_EQ(projectiles.takes.size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            const auto& take = projectiles.takes[i];
            EXPECT_EQ(take.start, boss.transform()->Position());
            const engine::Vector3 way = take.request.position - take.start;
            EXPECT_NEAR(way.Magnitude(), 1.0F, 1e-4F);
            EXPECT_NEAR(SignedYaw(forward, way), c.angles[i], 1e-3F);
            EXPECT_EQ(take.damage, boss.GetComponent<EnemyStats>()->GetDamage(2.0F));
        }
        ASSERT_GT(RunToEnd(boss), 0);
        EXPECT_EQ(finish->Status(), TaskStatus::Success);
    }
    EXPECT_EQ(log.Count("has no projectiles: the stomp throws nothing"), 1);
}

// The hold turns at the end speed from its first frame when its blend time is 0, and at the
// blended speed otherwise (here its second frame); an abort in the hold frees the body and pools
// the lines.
TEST_F(BossAbilities, TheStompHoldTurnsAtItsBlendedRateAndAnAbortFreesTheBodyAndLines) {
    auto& config = Serve<StompEnemyAbilityConfig>(EnemyType::Tank);
    config.stompStartAnimation = Clip("StompStart", 0.1F);
    config.holdDuration = 3.0F;
    config.startRotationSpeed = 30.0F;
    config.endRotationSpeed = 90.0F;
    config.projectilesAmount = 2;
    config.angleBetweenProjectiles = 10;
    // On +x, a quarter turn from the facing: far more than one frame's turn, so reaching the
    // player's direction does not cut the step short. One player serves both cases.
    Player({10.0F, 0.0F, 0.0F});
    struct Case {
        float rotationDuration;
        float firstFrameDegrees;
    };
    // At the end speed a frame turns 90 / 60 = 1.5°. With a blend of 1 s the second frame stands
    // at 2/60 of it: 30 + 60 × 1/30 = 32° per second, or about 0.533° in the frame.
    for (const Case& c :
         {Case{0.0F, 90.0F * kFrame}, Case{1.0F, (30.0F + 60.0F * 2.0F * kFrame) * kFrame}}) {
        SCOPED_TRACE(c.rotationDuration);
        config.rotationDuration = c.rotationDuration;
        indicatorsPool.puts.clear();
        engine::GameObject& boss = Fighter<engine::Rigidbody>(StompTree(), EnemyType::Tank);
        indicators.lineStock = {&Indicator<DamageLineIndicator>("Line"),
                                &Indicator<DamageLineIndicator>("Line")};
        for (DamageLineIndicator* line : indicators.lineStock) {
            line->transform()->SetParent(boss.transform());
        }
        auto& tree = TreeOf(boss);
        tree.EnableBehaviour();
        auto* hold = tree.FindTasks<StompHoldAbilityNode>()[0];
        // The tick that starts the hold is its first frame, so the one measured next is the
        // second.
        ASSERT_GT(Until([&] { return hold->Status() == TaskStatus::Running; }), 0);
        const engine::Vector3 before = boss.transform()->Forward();
        Tick(1, kFrame);
        EXPECT_NEAR(SignedYaw(before, boss.transform()->Forward()), c.firstFrameDegrees, 1e-3F);
        tree.DisableBehaviour();
        EXPECT_FALSE(boss.GetComponent<engine::Rigidbody>()->IsKinematic());
        EXPECT_EQ(indicatorsPool.puts.size(), 2u);
    }
}

// The jump's three tasks in order.
std::shared_ptr<const engine::behaviour::BehaviourTree> JumpTree() {
    TreeBuilder b("Jump");
    return b
        .Root(b.Node(engine::behaviour::Sequence{},
                     {b.Node(StartSuperJumpAbilityNode{}), b.Node(SuperJumpAbilityNode{}),
                      b.Node(FinishSuperJumpAbilityNode{})}))
        .Build();
}

// Airborne for the jump's duration once its ring is there, gliding by a share of the way to
// the player each frame (a snap at followSpeed × dt ≥ 1); the landing ring and the blast come
// at least the landing delay apart, the blast one unit ahead, the rings on the boss; the boss
// is undamageable exactly from the take-off clip's end to "Land". Without "Land" it stays so.
TEST_F(BossAbilities, ASuperJumpGlidesAfterThePlayerAndLandsAheadOfItself) {
    auto& config = Serve<SuperJumpEnemyAbilityConfig>(EnemyType::Tank);
    config.jumpStartAnimation = Clip("JumpStart", 0.4F);
    struct Case {
        float followSpeed;
        float secondFrameX;  // after two airborne frames, the player at x 10
        bool landEvent;
    };
    // At speed 3 a frame covers 3 / 60 = 0.05 of the gap and leaves 0.95 of it: x is 0.5 after one
    // frame and 10 × (1 - 0.9025) = 0.975 after two. At 60 the share is 1 and the boss is on the
    // player at once. The last case repeats the first without the "Land" event.
    for (const Case& c :
         {Case{3.0F, 10.0F * (1.0F - 0.95F * 0.95F), true}, Case{60.0F, 10.0F, true},
          Case{3.0F, 10.0F * (1.0F - 0.95F * 0.95F), false}}) {
        SCOPED_TRACE(c.followSpeed);
        config.followSpeed = c.followSpeed;
        config.jumpEndAnimation =
            c.landEvent ? Clip("JumpEnd", 0.8F, {{0.3F, "Land"}}) : Clip("JumpEnd", 0.8F);
        indicators.zones.clear();
        effectAreas.blasts.clear();
        Player({10.0F, 0.0F, 0.0F});
        engine::GameObject& boss = Fighter(JumpTree(), EnemyType::Tank);
        auto& health = *boss.GetComponent<ActorHealth>();
        auto& tree = TreeOf(boss);
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        Tick(1, kFrame);
        auto* takeOff = tree.FindTasks<StartSuperJumpAbilityNode>()[0];
        auto* air = tree.FindTasks<SuperJumpAbilityNode>()[0];
        while (Running(boss, takeOff)) {
            EXPECT_FALSE(health.Invincible());
            Tick(1, kFrame);
        }
        ASSERT_EQ(air->Status(), TaskStatus::Running);
        EXPECT_TRUE(health.Invincible());
        ASSERT_EQ(indicators.zones.size(), 1u);
        // The test does not set the jump's duration; the served config's 3.5 s shows here and
        // again in the count of airborne frames below.
        EXPECT_FLOAT_EQ(indicators.zones[0].stay, 3.5F);
        // The first airborne frame was the tick that ended the take-off, hence the second one here
        // and airFrames starting at 2.
        Tick(1, kFrame);
        EXPECT_NEAR(boss.transform()->Position().x, c.secondFrameX, 1e-3F);
        int airFrames = 2;
        while (Running(boss, air)) {
            EXPECT_TRUE(health.Invincible());
            Tick(1, kFrame);
            ++airFrames;
        }
        EXPECT_NEAR(airFrames * kFrame, 3.5F, 2.5F * kFrame);
        ASSERT_EQ(indicators.zones.size(), 2u);
        const engine::Vector3 landingAt = boss.transform()->Position();
        EXPECT_EQ(indicators.zones[1].position, landingAt) << "the landing ring on the boss";
        // The second condition ends the wait in the case without "Land", where the tree finishes
        // and no blast comes.
        const int blastFrames =
            Until([&] { return !effectAreas.blasts.empty() || !tree.IsRunning(); });
        if (!c.landEvent) {
            EXPECT_TRUE(effectAreas.blasts.empty());
            EXPECT_TRUE(health.Invincible()) << "no landing: still untouchable";
            continue;
        }
        EXPECT_GE(blastFrames * kFrame, config.landingDelay);
        ASSERT_EQ(effectAreas.blasts.size(), 1u);
        EXPECT_LT(engine::Vector3::Distance(effectAreas.blasts[0].position,
                                            landingAt + boss.transform()->Forward()),
                  1e-4F);
        EXPECT_FLOAT_EQ(effectAreas.blasts[0].radius, 2.0F);
        EXPECT_EQ(effectAreas.blasts[0].damage, boss.GetComponent<EnemyStats>()->GetDamage(1.5F));
        EXPECT_FALSE(health.Invincible());
        EXPECT_GT(RunToEnd(boss), 0);
    }
}

// Aborted in the air or before "Land", the boss gets its damageability back.
TEST_F(BossAbilities, AnAbortedJumpNeverLeavesTheBossUntouchable) {
    auto& config = Serve<SuperJumpEnemyAbilityConfig>(EnemyType::Tank);
    config.jumpStartAnimation = Clip("JumpStart", 0.2F);
    config.jumpEndAnimation = Clip("JumpEnd", 0.8F, {{0.6F, "Land"}});
    config.jumpDuration = 0.5F;
    Player({3.0F, 0.0F, 0.0F});
    for (bool inTheAir : {true, false}) {
        SCOPED_TRACE(inTheAir);
        engine::GameObject& boss = Fighter(JumpTree(), EnemyType::Tank);
        auto& tree = TreeOf(boss);
        tree.EnableBehaviour();
        const engine::behaviour::Task* phase =
            inTheAir
                ? static_cast<engine::behaviour::Task*>(tree.FindTasks<SuperJumpAbilityNode>()[0])
                : tree.FindTasks<FinishSuperJumpAbilityNode>()[0];
        ASSERT_GT(Until([&] { return phase->Status() == TaskStatus::Running; }), 0);
        // Three ticks are 0.05 s, well short of the jump's 0.5 s and of "Land" at 0.6 s, so the
        // abort hits the chosen phase while the boss is untouchable.
        Tick(3, kFrame);
        ASSERT_TRUE(boss.GetComponent<ActorHealth>()->Invincible());
        tree.DisableBehaviour();
        EXPECT_FALSE(boss.GetComponent<ActorHealth>()->Invincible());
    }
}

}  // namespace
}  // namespace game::ai_test
