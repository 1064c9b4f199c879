/*
 * Runs one AI task at a time as the root of a small behaviour tree on a simulated enemy and checks
 * what it leaves behind. Single wraps a task in a tree, the rig's Enemy builds the object around
 * it, and EnableBehaviour followed by Tick drives it frame by frame. Results are read from the
 * tree's status, the enemy's components, the recorded alerts or the log. Enemies come with
 * restarting switched on, so a test that waits for an end or reads a final status must have
 * restartWhenComplete off first, directly or through RunToEnd.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/actors/AINavigation.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/AggresiveLocomotion.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/Knockback.h"
#include "combat/actors/WaypointOwner.h"
#include "combat/ai/ActorStateConditions.h"
#include "combat/ai/MovementActions.h"
#include "combat/ai/StateActions.h"
#include "combat/ai/TargetActions.h"
#include "combat/ai/TargetConditions.h"
#include "combat/ai/TreeActor.h"
#include "combat/enemies/EnemyPool.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/ai/AiRig.h"
#include "world/IBuildingVisibilityService.h"

namespace game::ai_test {
namespace {

using engine::behaviour::TaskStatus;
using engine::behaviour::TreeBuilder;

// Answers the roof test as told and keeps what it was asked about.
class RoofAnswers final : public IBuildingVisibilityService {
public:
    void SetTargetTransform(engine::Transform&) override {}
    bool IsInBuilding(const engine::Transform& transform) override {
        // Keeps the address, not a copy, so a test can tell whose transform was asked about; it
        // means something only while that object lives.
        asked.push_back(&transform);
        return inside;
    }
    bool IsPlayerInBuilding() override { return false; }
    bool inside = false;
    std::vector<const engine::Transform*> asked;
};

// What an enemy looks like when its tree wakes, as "level x z navigation waypoint kinematic
// collider".
class SetUpProbe final : public engine::behaviour::Action {
public:
    // Static because the test never holds the task instance that wakes inside the tree; clear it
    // before the step under test.
    static inline std::string seen;

    static void Describe(engine::Schema<SetUpProbe>& s) { s.Base<Action>(); }

protected:
    // Every part is dereferenced unchecked, so an enemy carrying this probe needs stats,
    // navigation, a waypoint owner, a rigidbody and a box collider.
    void OnAwake() override {
        ActorView* view = ActorViewOf(*this);
        // Coordinates are cut to whole numbers below, so 4.9 would read as 4; place the enemy on
        // whole metres.
        const engine::Vector3 at = transform()->Position();
        seen = std::to_string(ActorPartOf<IActorStats>(*this)->Level()) + " " +
               std::to_string(static_cast<int>(at.x)) + " " +
               std::to_string(static_cast<int>(at.z)) + " " +
               (ActorPartOf<IAINavigation>(*this)->ActorEnabled() ? "on" : "off") + " " +
               (view->Get<WaypointOwner>()->WaypointIdentifier().empty() ? "none" : "set") + " " +
               (gameObject()->GetComponent<engine::Rigidbody>()->IsKinematic() ? "kinematic"
                                                                               : "dynamic") +
               " " + (gameObject()->GetComponent<engine::BoxCollider>()->Enabled() ? "on" : "off");
    }
};

// Made before the rig whose container binds it.
struct RoofFakes {
    RoofAnswers roofs;
};

// The order of the bases matters: they are built left to right and destroyed in reverse, so the
// roofs exist before the binder can refer to them and outlive the rig. As a plain member, roofs
// would be built only after AiRig.
class ActionTasks : protected RoofFakes, public AiRig {
protected:
    ActionTasks()
        : AiRig([this](engine::DiContainer& c) {
              c.Bind<IBuildingVisibilityService>().To<RoofAnswers>().FromInstance(roofs);
          }) {}

    static engine::MixerInput Input(const std::string& clip, float threshold, float speed) {
        engine::MixerInput input;
        // The clip itself is empty; tests recognise it by its key.
        input.clip = engine::AssetRef<engine::AnimationClip>(
            clip, std::make_shared<engine::AnimationClip>());
        input.threshold = threshold;
        input.speed = speed;
        return input;
    }

    template <typename T>
    static std::shared_ptr<const engine::behaviour::BehaviourTree> Single(const T& task) {
        // With the task as the root, the tree's status is the task's own result.
        TreeBuilder b("Single");
        return b.Root(b.Node(task)).Build();
    }
    // Runs the tree once from its root, frame by frame, until it ends; the frames it took.
    int RunToEnd(engine::GameObject& enemy, float dt, int limit = 1000) {
        // EnemyWith turns restarting on; left that way, the tree would begin again on completion
        // and the loop could miss its end. The setting stays off afterwards.
        auto& tree = TreeOf(enemy);
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        for (int frame = 1; frame <= limit; ++frame) {
            Tick(1, dt);
            if (!tree.IsRunning()) {
                return frame;
            }
        }
        // No valid frame count is negative, so running into the limit fails any check for an exact
        // count or a minimum of 1.
        return -1;
    }
};

TEST_F(ActionTasks, IdlingLastsItsTimePlusARandomExtraWithinTheBounds) {
    engine::GameObject& enemy = Enemy(Single(IdleNode{}));
    // The duration has a random part, so one run would say little about its bounds.
    for (int run = 0; run < 20; ++run) {
        const int frames = RunToEnd(enemy, 0.05F);
        const float duration = TreeOf(enemy).FindTasks<IdleNode>()[0]->Duration();
        EXPECT_GE(duration, 3.7F);
        EXPECT_LE(duration, 4.1F);
        // A duration of 3.72 s is 74.4 steps and ends on frame 75. The small subtraction absorbs
        // float noise: 3.75 s might divide to 75.00001, which would otherwise round up to 76.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(duration / 0.05F - 1e-3F)));
    }
}

TEST_F(ActionTasks, SeekingStopsWithinOneAndAHalfMetresAndWalksBeyond) {
    // The two distances sit on either side of the limit, and 1.5 itself still counts as near
    // enough.
    for (const auto& [distance, moves] : {std::pair{1.5F, false}, std::pair{1.51F, true}}) {
        SCOPED_TRACE(distance);
        engine::GameObject& enemy =
            Enemy<engine::PathFollower, AINavigation, Combat>(Single(SeekNode{}));
        ActorHealth& target = Target(Team::Player, {0.0F, 0.0F, distance});
        enemy.GetComponent<Combat>()->SetTarget(&target);
        TreeOf(enemy).restartWhenComplete = false;
        TreeOf(enemy).EnableBehaviour();
        Tick(1, 0.05F);
        EXPECT_EQ(TreeOf(enemy).IsRunning(), moves);
        auto& follower = *enemy.GetComponent<engine::PathFollower>();
        // A destination alone doesn't prove walking, since a stopped follower may still hold one.
        EXPECT_EQ(follower.HasDestination() && !follower.isStopped, moves);
        // Both actors go before the next round, which puts a new enemy on the same spot.
        enemy.Destroy();
        target.gameObject()->Destroy();
    }
    // Without a target it fails.
    engine::GameObject& alone =
        Enemy<engine::PathFollower, AINavigation, Combat>(Single(SeekNode{}));
    TreeOf(alone).restartWhenComplete = false;
    TreeOf(alone).EnableBehaviour();
    Tick(1, 0.05F);
    EXPECT_EQ(TreeOf(alone).Tree()->Status(), TaskStatus::Failure);
}

TEST_F(ActionTasks, TurningTowardsATargetThirtyDegreesOffTakesAboutFourPointTwoDegreesAFrame) {
    engine::GameObject& enemy =
        Enemy<engine::PathFollower, AINavigation, Combat>(Single(RotateTowardsTargetNode{}));
    // At 5 m and 30 degrees the target stands at x 2.5, z 4.33, measured from the enemy's forward
    // z axis.
    const float radians = 30.0F * engine::Mathf::Deg2Rad;
    ActorHealth& target =
        Target(Team::Player, {5.0F * std::sin(radians), 0.0F, 5.0F * std::cos(radians)});
    enemy.GetComponent<Combat>()->SetTarget(&target);
    auto& tree = TreeOf(enemy);
    tree.restartWhenComplete = false;
    tree.EnableBehaviour();
    std::vector<float> angles;
    // The cap keeps a turn that never finishes from hanging the test. The target's position serves
    // as its direction because the enemy stands at the origin.
    while (tree.IsRunning() && angles.size() < 20) {
        Tick(1, 1.0F / 60.0F);
        angles.push_back(
            engine::Vector3::Angle(enemy.transform()->Forward(), target.transform()->Position()));
    }
    // Guards the size() - 2 below, which is unsigned and would wrap round with fewer than two
    // entries.
    ASSERT_GE(angles.size(), 2u);
    EXPECT_NEAR(30.0F - angles[0], 250.0F / 60.0F, 0.05F);
    // It ends on the first tick whose measured angle (before that tick's turn) is at most 10.
    EXPECT_GT(angles[angles.size() - 2], 10.0F - 250.0F / 60.0F);
    // The angles left after each tick run 25.83, 21.67, 17.5, 13.33, 9.17. The sixth tick measures
    // 9.17 and ends, so the last entry but one lies between 5.83 and 10.
    EXPECT_LE(angles[angles.size() - 2], 10.0F);
}

// The turn is about the vertical axis, so a target above or below (a crowd pushed up onto
// each other) ends the turn once faced on the ground; it must not keep the enemy turning.
TEST_F(ActionTasks, TurningTowardsATargetAboveOrBelowEndsOnceFacedOnTheGround) {
    struct Case {
        float degreesOff;
        float height;
        int mostFrames;
    };
    // Each height lifts the direct line to the target by more than 10 degrees (1.5 m up at 2 m
    // away is about 37), so an angle measured in three dimensions would never get small enough.
    // From 60 degrees, 12 turns of 4.17 reach 10 and the next tick ends it; 15 leaves a little
    // room.
    for (const Case& c : {Case{0.0F, 1.0F, 1}, Case{0.0F, -0.6F, 1}, Case{60.0F, 1.5F, 15}}) {
        SCOPED_TRACE(::testing::Message() << c.degreesOff << " degrees off, " << c.height << " up");
        engine::GameObject& enemy =
            Enemy<engine::PathFollower, AINavigation, Combat>(Single(RotateTowardsTargetNode{}));
        const float radians = c.degreesOff * engine::Mathf::Deg2Rad;
        ActorHealth& target =
            Target(Team::Player, {2.0F * std::sin(radians), c.height, 2.0F * std::cos(radians)});
        enemy.GetComponent<Combat>()->SetTarget(&target);
        const int frames = RunToEnd(enemy, 1.0F / 60.0F, 120);
        // Also catches the -1 that RunToEnd returns when the turn outlasts 120 frames.
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, c.mostFrames);
        EXPECT_EQ(TreeOf(enemy).Tree()->Status(), TaskStatus::Success);
        enemy.Destroy();
        target.gameObject()->Destroy();
    }
}

TEST_F(ActionTasks, NotifyingAlertsTheNeighboursOnlyTheFirstTime) {
    engine::GameObject& enemy = Enemy<Combat>(Single(NotifyNode{}));
    ActorHealth& target = Target(Team::Player, {0.0F, 0.0F, 3.0F});
    auto& combat = *enemy.GetComponent<Combat>();
    combat.SetTarget(&target);
    // The second run must finish just as quickly, yet add no second caller to the alerts checked
    // below.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(RunToEnd(enemy, 0.05F), 1);
    }
    EXPECT_TRUE(combat.IsNotified());
    ASSERT_EQ(alerts.callers.size(), 1u);
    EXPECT_EQ(alerts.callers[0].first, &target);
    EXPECT_FLOAT_EQ(alerts.callers[0].second, 12.0F);
}

TEST_F(ActionTasks, ASwappedTreeRunsAtOnceWithItsTasksInjected) {
    engine::GameObject& enemy =
        Enemy<EnemyStats, Combat, ActorEnemy>(Single(IdleNode{}), engine::Vector3::zero);
    ActorHealth& target = Target(Team::Player, {0.0F, 0.0F, 3.0F});
    enemy.GetComponent<Combat>()->SetTarget(&target);
    auto& tree = TreeOf(enemy);
    tree.EnableBehaviour();
    Tick(1, 0.05F);
    // Idling raises no alert, so whatever is recorded later must come from the swapped-in tree. At
    // 0.05 s the idle, which takes at least 3.7 s, is still under way.
    ASSERT_TRUE(alerts.callers.empty());

    std::shared_ptr<const engine::behaviour::BehaviourTree> notify = Single(NotifyNode{});
    enemy.GetComponent<ActorEnemy>()->SetBehaviourTree(
        engine::AssetRef<engine::behaviour::BehaviourTree>("notify", notify));
    // Checked before any tick and without another EnableBehaviour: the swap itself has to start
    // the new tree.
    EXPECT_TRUE(tree.IsRunning());
    Tick(1, 0.05F);
    ASSERT_EQ(alerts.callers.size(), 1u) << "the new tree's notice reached the alert service";
    EXPECT_TRUE(tree.FindTasks<IdleNode>().empty());
}

TEST_F(ActionTasks, AnEnemysTreeStartsOnItsOwnOnlyWithAutoEnable) {
    for (const bool autoEnable : {false, true}) {
        SCOPED_TRACE(autoEnable);
        engine::GameObject* object = scene.GetWorld().CreateGameObject("enemy");
        {
            // Nothing on the object wakes until this scope closes, so autoEnableBehavior and the
            // injected services are in place by then.
            auto dormant = scene.GetWorld().Dormant();
            object->AddComponent<ActorView>()->config =
                engine::AssetRef<ActorConfig>("config", ConfigOf(EnemyType::Walker));
            object->AddComponent<ActorHealth>();
            object->AddComponent<ActorEnemy>()->autoEnableBehavior = autoEnable;
            auto* tree = object->AddComponent<engine::behaviour::BehaviourTreeComponent>();
            // Rules out the tree component starting itself, which leaves the enemy's flag as the
            // only difference between the rounds.
            tree->startWhenEnabled = false;
            tree->behaviour =
                engine::AssetRef<engine::behaviour::BehaviourTree>("idle", Single(IdleNode{}));
            container.Instantiator().InjectGameObject(*object);
        }
        actors.emplace_back(object);
        Tick(2, 0.05F);
        EXPECT_EQ(TreeOf(*object).IsRunning(), autoEnable);
    }
}

TEST_F(ActionTasks, WanderingHeadsAboutFourMetresTowardsThePlayerAndGivesUpAfterTenSeconds) {
    // With the player straight ahead on z, 4 m towards them from the origin is (0, 0, 4); the
    // check below subtracts that point to leave just the scatter.
    player.position = {0.0F, 0.0F, 20.0F};
    engine::GameObject& enemy =
        Enemy<engine::PathFollower, AINavigation, Combat>(Single(WanderNode{}));
    auto& follower = *enemy.GetComponent<engine::PathFollower>();
    auto& tree = TreeOf(enemy);
    tree.restartWhenComplete = false;
    for (int run = 0; run < 20; ++run) {
        tree.EnableBehaviour();
        Tick(1, 0.05F);
        ASSERT_TRUE(follower.HasDestination());
        const engine::Vector3 aim = follower.Destination() - engine::Vector3{0.0F, 0.0F, 4.0F};
        EXPECT_LE(std::hypot(aim.x, aim.z), 3.0F + 1e-3F) << "4 m towards the player, 3 m scatter";
        // Ends the unfinished walk and puts the enemy back at the origin, since the expected point
        // is reckoned from there.
        tree.DisableBehaviour();
        enemy.transform()->SetPosition(engine::Vector3::zero);
    }
    follower.isStopped = true;  // never arrives
    // Half-second steps add up exactly in floating point, so 10 s is 20 frames with no rounding to
    // allow for.
    const int frames = RunToEnd(enemy, 0.5F);
    EXPECT_EQ(frames, 20) << "given up after 10 s";
    EXPECT_EQ(tree.Tree()->Status(), TaskStatus::Success);
}

TEST_F(ActionTasks, AKnockedEnemyTurnsToTheBlowAndWaitsOutItsClip) {
    KnockbackNode node;
    engine::ClipTransition clip;
    auto knock = std::make_shared<engine::AnimationClip>();
    knock->length = 0.5F;
    clip.clip = engine::AssetRef<engine::AnimationClip>("knock", knock);
    node.knockbackAnimation.SetValue(clip);
    engine::GameObject& enemy = Enemy<Knockback>(Single(node));
    auto& health = *enemy.GetComponent<ActorHealth>();
    // The blow has a height of 3 that the turn must ignore: kept in, the forward x would be about
    // 0.86 instead of 1. One point of damage out of 100 leaves the enemy alive.
    health.TakeDamage(DamageArgs(1, nullptr, &health, 0.0F, 0.0F, {5.0F, 3.0F, 0.0F}));
    auto& knockback = *enemy.GetComponent<Knockback>();
    knockback.SetIsKnocked(true);
    auto& tree = TreeOf(enemy);
    tree.restartWhenComplete = false;
    tree.EnableBehaviour();
    Tick(1, 0.05F);
    EXPECT_NEAR(enemy.transform()->Forward().x, 1.0F, 1e-4F) << "faces the blow, level";
    Tick(8, 0.05F);  // 0.45 s
    EXPECT_TRUE(tree.IsRunning());
    // Twelve ticks in all make 0.6 s, past the 0.5 s clip, so the knocked flag is down; the tree's
    // result is read one tick later.
    Tick(3, 0.05F);
    EXPECT_FALSE(knockback.IsKnocked());
    Tick(1, 0.05F);
    EXPECT_EQ(tree.Tree()->Status(), TaskStatus::Success);
}

TEST_F(ActionTasks, ASpawnedEnemysTreeWakesAfterItsPlaceAndLookButBeforeItsBodyAndCollider) {
    engine::behaviour::BehaviourTypes::Global().RegisterTask<SetUpProbe>("SetUpProbe");
    engine::GameObject& object =
        Enemy<engine::BoxCollider, engine::Rigidbody, engine::PathFollower, EnemyStats,
              AINavigation, WaypointOwner, ActorEnemy>(Single(SetUpProbe{}), engine::Vector3::zero);
    auto& enemy = *object.GetComponent<ActorEnemy>();
    auto* body = object.GetComponent<engine::Rigidbody>();
    auto* collider = object.GetComponent<engine::BoxCollider>();
    // Body, collider and navigation start opposite to how Setup should leave them, so the probe
    // shows which had already changed when the tree woke.
    body->SetKinematic(true);
    collider->SetEnabled(false);
    enemy.Navigation()->SetActorEnabled(false);
    SetUpProbe::seen.clear();

    EnemyPool::Setup(*ConfigOf(EnemyType::Walker), enemy, 10, {4.0F, 0.0F, 2.0F});
    // Level 10 at x 4, z 2, with navigation on and a waypoint set, while the body is still
    // kinematic and the collider off; the two checks after it see those last two flipped.
    EXPECT_EQ(SetUpProbe::seen, "10 4 2 on set kinematic off");
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(ActionTasks, AStunWithoutTheStunnablePartSaysSoAndSucceedsAtOnce) {
    engine::GameObject& enemy = Enemy(Single(StunNode{}));
    EXPECT_EQ(RunToEnd(enemy, 0.05F), 1);
    EXPECT_EQ(TreeOf(enemy).Tree()->Status(), TaskStatus::Success);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ActorStunnable component is missing"));
}

TEST_F(ActionTasks, RunningGivesTheCombatCycleTheRunningClipOrSaysTheCyclesAreTooShort) {
    for (const std::size_t runningClips : {2U, 1U}) {
        SCOPED_TRACE(runningClips);
        // A copy, so trimming the clips leaves the config returned by ConfigOf alone.
        auto config = std::make_shared<EnemyConfig2>(*ConfigOf(EnemyType::Walker));
        config->runningTransition.inputs = {Input("walk", 0.0F, 1.0F), Input("sprint", 1.0F, 1.4F)};
        config->runningTransition.inputs.resize(runningClips);
        engine::GameObject& enemy =
            Enemy<AggresiveLocomotion>(Single(SetRunMovementNode{}), engine::Vector3::zero, config);
        auto& locomotion = *enemy.GetComponent<AggresiveLocomotion>();
        locomotion.combatMovementTransition.inputs = {Input("idle", 0.0F, 1.0F),
                                                      Input("jog", 2.0F, 1.0F)};
        // Drops earlier messages, so the error looked for below can only come from this round's
        // run.
        log.Clear();
        RunToEnd(enemy, 0.05F);
        EXPECT_EQ(TreeOf(enemy).Tree()->Status(), TaskStatus::Success);
        const engine::LinearMixerTransition& cycle = *locomotion.CombatMovementTransition();
        const bool swapped = runningClips == 2;
        // Only clip and speed move over: the sprint's own threshold of 1 must not replace the
        // jog's 2, which places the clip in the combat mixer.
        EXPECT_EQ(cycle.inputs[1].clip.Key(), swapped ? "sprint" : "jog");
        EXPECT_FLOAT_EQ(cycle.inputs[1].speed, swapped ? 1.4F : 1.0F);
        EXPECT_FLOAT_EQ(cycle.inputs[1].threshold, 2.0F) << "the threshold stays";
        EXPECT_EQ(cycle.inputs[0].clip.Key(), "idle");
        EXPECT_EQ(locomotion.combatMovementTransition.inputs[1].clip.Key(), "jog")
            << "the template's own cycle is left as it was";
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, SetRunMovementNode::kTooFewClips),
                  !swapped);
        enemy.Destroy();
    }
}

TEST_F(ActionTasks, AnAbilityMayAskWhetherItsTargetIsInsideABuilding) {
    engine::GameObject& enemy = Enemy<Combat>(Single(IsTargetInBuilding{}));
    TreeOf(enemy).restartWhenComplete = false;
    TreeOf(enemy).EnableBehaviour();
    Tick(1, 0.05F);
    EXPECT_EQ(TreeOf(enemy).Tree()->Status(), TaskStatus::Failure) << "no target";
    // Without a target the task fails before it reaches the roof service.
    EXPECT_TRUE(roofs.asked.empty());

    ActorHealth& target = Target(Team::Player, {0.0F, 0.0F, 3.0F});
    enemy.GetComponent<Combat>()->SetTarget(&target);
    for (const bool inside : {false, true}) {
        roofs.inside = inside;
        // Restarting is off, so each answer needs the finished tree enabled again.
        TreeOf(enemy).EnableBehaviour();
        Tick(1, 0.05F);
        EXPECT_EQ(TreeOf(enemy).Tree()->Status(),
                  inside ? TaskStatus::Success : TaskStatus::Failure);
    }
    ASSERT_FALSE(roofs.asked.empty());
    // Compares addresses: the question must be about the target's transform, not the enemy's own.
    EXPECT_EQ(roofs.asked.back(), target.transform());
}

}  // namespace
}  // namespace game::ai_test
