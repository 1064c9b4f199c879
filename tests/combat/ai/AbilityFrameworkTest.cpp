/*
 * Drives small behaviour trees on test enemies to check when an ability may start, what the tree
 * reports and which configuration its tasks use. A test builds a tree, spawns an enemy with it,
 * enables it and ticks in frames of 0.25 s, then reads the probe's run count, the tree's status or
 * the owner's launch gate. The probe's run count is static, so the loops that compare it reset it
 * in each round. The last test calls the sight check directly, without a tree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/ai/AbilityCooldown.h"
#include "combat/ai/AbilityNode.h"
#include "combat/ai/AbilitySequence.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/CanLaunchAbility.h"
#include "combat/ai/TargetConditions.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "tests/combat/ai/AiRig.h"

namespace game::ai_test {
namespace {

using engine::behaviour::TaskStatus;
using engine::behaviour::TreeBuilder;

// An ability of a kind no shipped configuration serves the walker.
class WalkerSkullProbe final : public AbilityNode<SkullEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<WalkerSkullProbe>& s) {
        s.Base<AbilityNode<SkullEnemyAbilityConfig>>();
    }
};

class AbilityFramework : public AiRig {
protected:
    AbilityFramework() {
        engine::behaviour::BehaviourTypes::Global().RegisterTask<WalkerSkullProbe>(
            "WalkerSkullProbe");
        ability.cooldown = 1.0F;
        ability.range = {2.0F, 6.0F};
        ability.fieldOfView = 90.0F;
        // A static pointer to this fixture's own member, valid while the fixture lives and aimed
        // anew for each test.
        ProbeAbility::config = &ability;
    }

    // A root sequence over the probe, with a cooldown between them on request. The flag is set
    // before the sequence is given to the builder.
    static std::shared_ptr<const engine::behaviour::BehaviourTree> Sequence(bool ignoreDecisionTime,
                                                                            bool withCooldown) {
        TreeBuilder b("Ability");
        AbilitySequence sequence;
        sequence.ignoreDecisionTime = ignoreDecisionTime;
        auto probe = b.Node(ProbeAbility{});
        auto child = withCooldown ? b.Node(AbilityCooldown{}, {probe}) : probe;
        return b.Root(b.Node(sequence, {child})).Build();
    }

    IAbilityOwner& OwnerOf(engine::GameObject& enemy) {
        return *enemy.GetComponent<EnemyAbilityOwner>();
    }

    EnemyAbilityConfig ability;
};

TEST_F(AbilityFramework, ASuccessClosesTheGateUntilTheDecisionTimeOfALivingEnemyHasPassed) {
    engine::GameObject& enemy = Enemy(Sequence(false, false));
    IAbilityOwner& owner = OwnerOf(enemy);
    TreeOf(enemy).EnableBehaviour();
    EXPECT_TRUE(owner.CanLaunchAbility());  // a fresh enemy may act at once
    Tick(1, 0.25F);                         // the frame of the success counts
    EXPECT_EQ(ProbeAbility::runs, 1);
    EXPECT_FALSE(owner.CanLaunchAbility());
    Tick(2, 0.25F);  // 0.75 s of the 1 s
    EXPECT_FALSE(owner.CanLaunchAbility());
    EXPECT_EQ(ProbeAbility::runs, 1);  // a closed gate starts no sequence
    // The fourth frame brings the sum to 4 x 0.25 = 1 s. The probe does not run again in it, or
    // the gate would be shut; its second run comes a frame later.
    Tick(1, 0.25F);
    EXPECT_TRUE(owner.CanLaunchAbility());  // open on the frame the sum reaches 1
    Tick(1, 0.25F);
    EXPECT_EQ(ProbeAbility::runs, 2);  // and used again
    EXPECT_FALSE(owner.CanLaunchAbility());

    // A dead enemy's gate stays as it was.
    enemy.GetComponent<ActorHealth>()->TakeDamage(DamageArgs(1000, nullptr, nullptr));
    Tick(12, 0.25F);
    EXPECT_FALSE(owner.CanLaunchAbility());
}

TEST_F(AbilityFramework,
       ASequenceIgnoringTheDecisionTimeRunsBehindAClosedGateReportsFailureAndLeavesIt) {
    engine::GameObject& enemy = Enemy(Sequence(true, false));
    IAbilityOwner& owner = OwnerOf(enemy);
    owner.OnAbilityDepleted();
    auto& tree = TreeOf(enemy);
    // Without a restart the tree keeps its final status for the checks and waits to be enabled
    // again.
    tree.restartWhenComplete = false;
    tree.EnableBehaviour();
    Tick(1, 0.25F);
    EXPECT_EQ(ProbeAbility::runs, 1);
    EXPECT_EQ(tree.Tree()->Status(), TaskStatus::Failure);
    Tick(3, 0.25F);
    EXPECT_TRUE(owner.CanLaunchAbility());  // its end did not close the gate again
    tree.EnableBehaviour();
    Tick(1, 0.25F);
    EXPECT_EQ(tree.Tree()->Status(), TaskStatus::Success);
    // A plain sequence would have shut the gate on this success; one that ignores the decision
    // time leaves it open.
    EXPECT_TRUE(owner.CanLaunchAbility());
}

TEST_F(AbilityFramework, TheCooldownReportsASuccessOnceAndStartsAfterAFailedChildToo) {
    for (const TaskStatus result : {TaskStatus::Success, TaskStatus::Failure}) {
        SCOPED_TRACE(result == TaskStatus::Success ? "success" : "failure");
        ProbeAbility::runs = 0;
        ProbeAbility::result = result;
        // Ignoring the decision time takes the gate out of the picture: it stays open, so the
        // later failures come from the cooldown.
        engine::GameObject& enemy = Enemy(Sequence(true, true));
        auto& tree = TreeOf(enemy);
        tree.restartWhenComplete = false;
        std::vector<TaskStatus> reports;
        for (int i = 0; i < 4; ++i) {
            tree.EnableBehaviour();
            Tick(1, 0.25F);  // 0.25 .. 1.0 s
            reports.push_back(tree.Tree()->Status());
        }
        EXPECT_EQ(ProbeAbility::runs, 1);
        // In the failure round the four reports look alike, so it is the run count above that
        // shows the cooldown held the child back.
        EXPECT_EQ(reports, (std::vector<TaskStatus>{result, TaskStatus::Failure,
                                                    TaskStatus::Failure, TaskStatus::Failure}));
        auto* cooldown = tree.FindTasks<AbilityCooldown>()[0];
        EXPECT_TRUE(cooldown->IsOnCooldown());
        // The cooldown began in the first frame, at 0.25 s. The loop ended at 1.0 s, 0.75 s into
        // it; two more frames make 1.25 s.
        Tick(2, 0.25F);  // the cooldown of 1 s is over
        EXPECT_FALSE(cooldown->IsOnCooldown());
        tree.EnableBehaviour();
        Tick(1, 0.25F);
        EXPECT_EQ(ProbeAbility::runs, 2);
        enemy.Destroy();
    }
}

TEST_F(AbilityFramework, TheFirstAbilityTaskDepthFirstGivesItsConfigurationToTheConditions) {
    EnemyAbilityConfig later;
    TreeBuilder b("Nested");
    // The condition stands before either probe, so it can't take the configuration from a task
    // that has already run; the search has to go through the nested sequence to reach the first
    // probe.
    auto tree = b.Root(b.Node(AbilitySequence{},
                              {b.Node(IsInAbilityRangeNode{}),
                               b.Node(engine::behaviour::Sequence{}, {b.Node(ProbeAbility{})}),
                               b.Node(AbilityCooldown{}, {b.Node(ProbeAbility{})})}))
                    .Build();
    engine::GameObject& enemy = Enemy(tree);
    TreeOf(enemy).EnableBehaviour();
    Tick(1, 0.25F);
    auto ranges = TreeOf(enemy).FindTasks<IsInAbilityRangeNode>();
    auto cooldowns = TreeOf(enemy).FindTasks<AbilityCooldown>();
    ASSERT_EQ(ranges.size(), 1u);
    // Compared by address: the tasks share the one configuration and hold no copy.
    EXPECT_EQ(ranges[0]->GetEnemyAbilityConfig(), &ability);
    EXPECT_EQ(cooldowns[0]->GetEnemyAbilityConfig(), &ability);
    EXPECT_EQ(TreeOf(enemy).FindTasks<AbilitySequence>()[0]->Config(), &ability);
}

TEST_F(AbilityFramework, WithoutAConfigurationOrAnAbilityTaskTheAbilityFails) {
    TreeBuilder b("Unconfigured");
    // The probe's configuration type is not served for this enemy, so the sequence fails and the
    // log names the type.
    auto missing = b.Root(b.Node(AbilitySequence{}, {b.Node(WalkerSkullProbe{})})).Build();
    engine::GameObject& walker = Enemy(missing);
    auto& tree = TreeOf(walker);
    tree.restartWhenComplete = false;
    tree.EnableBehaviour();
    Tick(1, 0.25F);
    EXPECT_EQ(tree.Tree()->Status(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Enemy ability config of type SkullEnemyAbilityConfig not found"));
    EXPECT_TRUE(OwnerOf(walker).CanLaunchAbility());  // a failed sequence leaves the gate open

    TreeBuilder e("Empty");
    // A condition is not an ability task, so this sequence counts as holding none, and the error
    // names the tree.
    auto empty = e.Root(e.Node(AbilitySequence{}, {e.Node(IsAbilityReadyNode{})})).Build();
    engine::GameObject& other = Enemy(empty);
    TreeOf(other).restartWhenComplete = false;
    TreeOf(other).EnableBehaviour();
    Tick(1, 0.25F);
    EXPECT_EQ(TreeOf(other).Tree()->Status(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Empty\": an ability sequence holds no"));
}

// Both ends of the range are inclusive, 2 and 6. A field of 90 degrees means 45 to either side, so
// 40 passes and 46 fails.
TEST_F(AbilityFramework, RangeAndFieldOfViewGateTheAbilityOnDistanceAndAngle) {
    struct Case {
        const char* what;
        bool fieldOfView;  // else the range test
        float distance;
        float degrees;  // off the enemy's forward (+z), about the vertical
        bool passes;
    };
    const Case cases[] = {
        {"at the near end", false, 2.0F, 0.0F, true},
        {"at the far end", false, 6.0F, 0.0F, true},
        {"just beyond", false, 6.01F, 0.0F, false},
        {"too near", false, 1.99F, 0.0F, false},
        {"40 degrees off", true, 3.0F, 40.0F, true},
        {"46 degrees off", true, 3.0F, 46.0F, false},
        {"behind but close", true, 0.4F, 180.0F, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreeBuilder b("Gate");
        // Just the chosen condition guards the probe, so the field of view cases are free of the
        // range: 0.4 is below the near end of 2 and still passes.
        auto test = c.fieldOfView ? b.Node(IsInAbilityFOVNode{}) : b.Node(IsInAbilityRangeNode{});
        AbilitySequence sequence;
        sequence.ignoreDecisionTime = true;
        engine::GameObject& enemy =
            Enemy<Combat>(b.Root(b.Node(sequence, {test, b.Node(ProbeAbility{})})).Build());
        // Turns angle and distance into a point on the ground: 46 degrees at 3 gives x = 2.16 and
        // z = 2.08.
        const float radians = c.degrees * engine::Mathf::Deg2Rad;
        ActorHealth& target = Target(
            Team::Player, {c.distance * std::sin(radians), 0.0F, c.distance * std::cos(radians)});
        enemy.GetComponent<Combat>()->SetTarget(&target);
        ProbeAbility::runs = 0;
        TreeOf(enemy).EnableBehaviour();
        Tick(1, 0.25F);
        EXPECT_EQ(ProbeAbility::runs == 1, c.passes);
        enemy.Destroy();
        target.gameObject()->Destroy();
    }
}

TEST_F(AbilityFramework, ATargetBehindAColliderOnASightBlockingLayerIsUnseen) {
    engine::GameObject& enemy = Enemy(nullptr);
    ActorHealth& target = Target(Team::Player, {0.0F, 0.0F, 6.0F});
    const IAbilityOwner& owner = OwnerOf(enemy);
    EXPECT_TRUE(AbilityUtils::CanSeeTarget(owner, target));  // nothing in between
    for (const auto& [layer, seen] :
         {std::pair{0, false}, std::pair{8, false}, std::pair{14, false}, std::pair{17, false},
          std::pair{11, true}}) {
        SCOPED_TRACE(layer);
        engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition({0.0F, 1.0F, 3.0F});
        wall->AddComponent<engine::BoxCollider>()->SetSize({4.0F, 4.0F, 0.2F});
        EXPECT_EQ(AbilityUtils::CanSeeTarget(owner, target), seen);
        wall->Destroy();
        // Lets the wall go before the next round; one left standing would spoil the layer 11 case,
        // which expects a clear view.
        Tick(1, 0.25F);
    }
    // The target's own collider, on a blocking layer, is met first: seen.
    target.gameObject()->SetLayer(8);
    // A radius of 1.5 brings the near side of the sphere to z = 4.5, ahead of the target's centre.
    target.GetComponent<engine::SphereCollider>()->SetRadius(1.5F);
    EXPECT_TRUE(AbilityUtils::CanSeeTarget(owner, target));
}

}  // namespace
}  // namespace game::ai_test
