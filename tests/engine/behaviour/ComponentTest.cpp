/*
 * Runs trees inside a World through BehaviourTreeComponent and checks which task hooks fire in
 * which frame. A test builds a tree, gives it to an object through Enemy, advances with Step and
 * compares the journal. Take empties the journal, so each expectation covers just the calls since
 * the Take before it, and a bare Take() drops calls that the test does not look at.
 */
#include <gmock/gmock.h>

#include "engine/behaviour/BehaviourTreeComponent.h"
#include "tests/engine/behaviour/BehaviourFixture.h"
#include "tests/support/WorldFrames.h"

namespace behaviour_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TreeComponentTest : public BehaviourTest {
protected:
    // The name is copied out before the call because the order in which arguments are initialised
    // is unspecified, so tree could already be moved from when its name is read. The tree must not
    // be null.
    AssetRef<BehaviourTree> Tree(std::shared_ptr<const BehaviourTree> tree) {
        std::string key = tree->name;
        return AssetRef<BehaviourTree>(std::move(key), std::move(tree));
    }
    // The script "R" repeats its last letter, so the action never completes by itself and the tree
    // runs until something stops it. It holds two tasks, the sequence and the action.
    AssetRef<BehaviourTree> Looping(const std::string& label) {
        TreeBuilder b(label);
        return Tree(b.Root(SequenceOf(b, {Act(b, label, "R")})).Build());
    }
    // The object is inactive while the component is added and filled in, so the tree and the start
    // flag are in place before activation enables it. With startWhenEnabled set, "a.awake" is in
    // the journal when this returns, before any Step.
    BehaviourTreeComponent* Enemy(AssetRef<BehaviourTree> tree, bool startWhenEnabled = true) {
        GameObject* object = world.CreateGameObject("enemy");
        object->SetActive(false);
        auto* component = object->AddComponent<BehaviourTreeComponent>();
        component->behaviour = std::move(tree);
        component->startWhenEnabled = startWhenEnabled;
        object->SetActive(true);
        return component;
    }

    void Step(float dt) { test_support::StepWorld(world, dt); }

    World world;
};

TEST_F(TreeComponentTest, TicksOncePerFrameAndOncePerFixedStepInScaledTime) {
    Enemy(Looping("a"));
    EXPECT_THAT(Take(), ElementsAre("a.awake"));
    Step(0.02f);  // the component starts in this frame; its fixed steps begin in the next
    EXPECT_THAT(Take(), ElementsAre("a.start", "a.update"));
    Step(0.04f);  // two fixed steps of 0.02
    EXPECT_THAT(Take(), ElementsAre("a.fixed", "a.fixed", "a.update"));
    // At scale zero 0.04 real seconds add no scaled time, so no fixed step comes due, while the
    // update still happens once per frame.
    engine::Time::SetTimeScale(0.0f);
    Step(0.04f);
    EXPECT_THAT(Take(), ElementsAre("a.update"));
}

TEST_F(TreeComponentTest, FixedStepsReachTheRunningTasksThatTakeThemInTreeOrder) {
    // "a" sits one level deeper than "b" and still comes first. Each fixed step visits the running
    // tasks once in tree order, so two steps give a, b, a, b rather than a, a, b, b.
    TreeBuilder b("pair");
    Enemy(Tree(b.Root(ParallelOf(b, {SequenceOf(b, {Act(b, "a", "R")}), Act(b, "b", "R"),
                                     Act(b, "c", "S")}))
                   .Build()));
    Step(0.02f);
    Take();
    Step(0.04f);  // "c" succeeded at once, so it gets no fixed steps
    EXPECT_THAT(Take(),
                ElementsAre("a.fixed", "b.fixed", "a.fixed", "b.fixed", "a.update", "b.update"));
}

TEST_F(TreeComponentTest, DisableEndsRunningTasksAndEnableStartsAgainFromTheRoot) {
    auto* component = Enemy(Looping("a"));
    Step(0.02f);
    Take();
    // The end hook runs inside SetEnabled, so its call is expected without a Step in between.
    component->SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("a.end"));
    Step(0.02f);
    EXPECT_THAT(Take(), IsEmpty());
    component->SetEnabled(true);
    Step(0.02f);
    EXPECT_THAT(Take(), ElementsAre("a.start", "a.update")) << "same instance, no second awake";
    // Destroying the object ends the running task at once too, again before another frame.
    component->gameObject()->Destroy();
    EXPECT_THAT(Take(), ElementsAre("a.end"));
}

TEST_F(TreeComponentTest, WithoutStartWhenEnabledTheTreeWaitsToBeStarted) {
    auto* component = Enemy(Looping("a"), false);
    Step(0.02f);
    EXPECT_FALSE(component->IsRunning());
    EXPECT_EQ(component->FindTasks<ScriptedAction>().size(), 1u) << "tasks exist before start";
    EXPECT_THAT(Take(), IsEmpty());
    component->EnableBehaviour();
    Step(0.02f);
    EXPECT_THAT(Take(), ElementsAre("a.awake", "a.start", "a.update"));
    // Asking for the base type Task matches the sequence as well as the action, hence 2 where
    // ScriptedAction gave 1.
    EXPECT_EQ(component->FindTasks<Task>().size(), 2u);
}

TEST_F(TreeComponentTest, SwitchingTheTreeFromItsOwnEndHookHandsOverCleanly) {
    AssetRef<BehaviourTree> next = Looping("next");
    HandOver handOver;
    handOver.next = next;
    TreeBuilder b("First");
    // "guard" keeps the parallel running while the hand-over ends, so the switch happens in the
    // middle of the old tree's tick, with a task that still has to be ended.
    auto first = b.Root(ParallelOf(b, {Act(b, "guard", "R"), b.Node(handOver)})).Build();
    auto* component = Enemy(Tree(first));
    Take();
    Step(0.02f);
    // The old tree's running task ends; the new tree starts at once and ticks next frame.
    EXPECT_THAT(Take(), ElementsAre("guard.start", "guard.update", "guard.end", "next.awake"));
    EXPECT_EQ(component->Behaviour(), next.Get());
    Step(0.02f);
    EXPECT_THAT(Take(), ElementsAre("next.start", "next.update"));
    EXPECT_EQ(component->Variables()->All().size(), 0u);
}

TEST_F(TreeComponentTest, ATransformVariableReadsEmptyOnceItsObjectIsDestroyed) {
    TreeBuilder b("Follow");
    b.Variable<Ref<Transform>>("Target", {});
    auto* component = Enemy(Tree(b.Root(Act(b, "a", "R")).Build()));
    GameObject* target = world.CreateGameObject("target");
    ASSERT_TRUE(component->Variables()->Set("Target", Ref<Transform>(target->transform())));
    EXPECT_EQ(component->Variables()->Get<Ref<Transform>>("Target")->Get(), target->transform());
    target->Destroy();
    // The variable itself must still exist for the dereference; it is the Ref inside it that turns
    // false.
    EXPECT_FALSE(*component->Variables()->Get<Ref<Transform>>("Target"));
}

TEST_F(TreeComponentTest, RoutinesStartedByATaskOutliveIt) {
    TreeBuilder b("Later");
    b.Variable<bool>("Raised", false);
    RaiseFlagLater raise;
    raise.flag = SharedVariable<bool>::Bound("Raised");
    auto* component = Enemy(Tree(b.Root(b.Node(raise)).Build()));
    // This frame starts the routine and completes the tree. The routine yields twice before it
    // sets the flag, so two more frames are needed below.
    Step(0.02f);
    EXPECT_FALSE(component->IsRunning()) << "the task and the tree are done";
    EXPECT_FALSE(*component->Variables()->Get<bool>("Raised"));
    test_support::RunWorldFrames(world, 2, 0.02f);
    EXPECT_TRUE(*component->Variables()->Get<bool>("Raised"));
}

}  // namespace
}  // namespace behaviour_test
