/*
 * Pins the order in which a World calls the lifecycle methods of components as objects are
 * created, stepped, toggled, reparented and destroyed. The tests attach Recorders, which append
 * their calls to the fixture's journal, drive the world with StepWorld or with single phases, and
 * compare the lines that Take returns. Take also empties the journal, so an expectation covers
 * just what happened since the previous Take. Hooks set on a Recorder let a test change the tree
 * from inside a callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/scene/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Recorder;
using testing::StepWorld;

class LifecycleTest : public ::testing::Test {
protected:
    // root -> child -> grandchild, one recorder each.
    void BuildTree() {
        // The objects are active, so each AddComponent wakes its Recorder at once: the journal
        // already holds six lines when this returns. Tests that don't care about them call Take
        // first.
        root = world.CreateGameObject("root");
        child = world.CreateGameObject("child", *root->transform());
        grandchild = world.CreateGameObject("grand", *child->transform());
        for (GameObject* object : {root, child, grandchild}) {
            object->AddComponent<Recorder>(journal);
        }
    }
    // Empties the journal in place. The vector itself must stay the same object, because the
    // Recorders hold a reference to it.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    // Members are destroyed in reverse order of declaration, so this has to stay below journal.
    World world;
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
};

TEST_F(LifecycleTest, RunsAwakeEnableStartThenPhasesThenDisableDestroy) {
    BuildTree();
    EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                                    "grand.Awake", "grand.OnEnable"));
    StepWorld(world);
    // StepWorld runs the fixed phase before the starts, and a component that has not started gets
    // no FixedUpdate, so the first frame shows none. All Starts come before the first Update.
    EXPECT_THAT(Take(), ElementsAre("root.Start", "child.Start", "grand.Start", "root.Update",
                                    "child.Update", "grand.Update", "root.LateUpdate",
                                    "child.LateUpdate", "grand.LateUpdate"));
    StepWorld(world);
    EXPECT_THAT(Take(), ElementsAre("root.FixedUpdate", "child.FixedUpdate", "grand.FixedUpdate",
                                    "root.Update", "child.Update", "grand.Update",
                                    "root.LateUpdate", "child.LateUpdate", "grand.LateUpdate"));
    root->Destroy();
    // Destroy reports before it returns, without waiting for the end of the frame. The whole
    // subtree is disabled before the first OnDestroy runs.
    EXPECT_THAT(Take(), ElementsAre("root.OnDisable", "child.OnDisable", "grand.OnDisable",
                                    "root.OnDestroy", "child.OnDestroy", "grand.OnDestroy"));
    StepWorld(world);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ActivationCascadesThroughActiveInHierarchy) {
    BuildTree();
    StepWorld(world);
    Take();

    child->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable", "grand.OnDisable"));
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    // ActiveSelf is the object's own flag, which a parent's deactivation leaves alone;
    // ActiveInHierarchy also depends on the ancestors.
    EXPECT_TRUE(grandchild->ActiveSelf());

    // Toggling the grandchild under an inactive parent changes nothing observable.
    grandchild->SetActive(false);
    grandchild->SetActive(true);
    root->SetActive(false);
    root->SetActive(true);
    // The child is still off by its own flag, so switching the root off and on reaches neither it
    // nor the grandchild.
    EXPECT_THAT(Take(), ElementsAre("root.OnDisable", "root.OnEnable"));

    child->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child.OnEnable", "grand.OnEnable"));
    StepWorld(world);
    // Already started: no second Start.
    EXPECT_THAT(Take(), ElementsAre("root.FixedUpdate", "child.FixedUpdate", "grand.FixedUpdate",
                                    "root.Update", "child.Update", "grand.Update",
                                    "root.LateUpdate", "child.LateUpdate", "grand.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWakeAtFirstActivation) {
    root = world.CreateGameObject("root");
    // Deactivated before any component is added, so AddComponent below returns a Recorder that has
    // not had its Awake.
    root->SetActive(false);
    child = world.CreateGameObject("child", *root->transform());
    root->AddComponent<Recorder>(journal);
    auto* disabled = child->AddComponent<Recorder>(journal);
    disabled->SetEnabled(false);
    StepWorld(world);
    EXPECT_THAT(Take(), IsEmpty());

    root->SetActive(true);
    // A disabled component still wakes; it is enabled (and started) only once switched on.
    EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake"));
    StepWorld(world);
    EXPECT_THAT(Take(), ElementsAre("root.Start", "root.Update", "root.LateUpdate"));
    disabled->SetEnabled(true);
    StepWorld(world);
    // SetEnabled journals OnEnable immediately, ahead of the step. The child has no FixedUpdate
    // line because its Start comes only after the fixed phase of this frame.
    EXPECT_THAT(Take(),
                ElementsAre("child.OnEnable", "root.FixedUpdate", "child.Start", "root.Update",
                            "child.Update", "root.LateUpdate", "child.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsSafeAndSkipsTheVictim) {
    BuildTree();
    StepWorld(world);
    Take();
    Ref<GameObject> victim(child);
    auto* rootRecorder = root->GetComponent<Recorder>();
    // The hook runs inside the root's Update, when the child and the grandchild are still due for
    // theirs in the same phase.
    rootRecorder->onUpdate = [&] {
        child->Destroy();
        // The object is dead but its memory is still valid for the rest of the frame.
        EXPECT_TRUE(child->Destroyed());
        EXPECT_EQ(child->Name(), "child");
        EXPECT_EQ(root->transform()->ChildCount(), 0);
    };
    // The phases are called one by one so that the checks below run before EndFrame closes the
    // frame.
    world.RunFixedUpdate();
    world.RunStartAndUpdate();
    world.RunLateUpdate();
    EXPECT_THAT(Take(), ElementsAre("root.FixedUpdate", "child.FixedUpdate", "grand.FixedUpdate",
                                    "root.Update", "child.OnDisable", "grand.OnDisable",
                                    "child.OnDestroy", "grand.OnDestroy", "root.LateUpdate"));
    // The Ref reads empty and the count has dropped from 3 to 1 although the frame has not ended.
    EXPECT_FALSE(victim);
    EXPECT_EQ(world.ObjectCount(), 1u);
    world.EndFrame(0.02f);
    // The hook would otherwise run again in the next Update and use child after the frame in which
    // its memory stays valid.
    rootRecorder->onUpdate = nullptr;
    StepWorld(world);
    EXPECT_THAT(Take(), ElementsAre("root.FixedUpdate", "root.Update", "root.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    BuildTree();
    StepWorld(world);
    Take();
    auto* rootRecorder = root->GetComponent<Recorder>();
    GameObject* late = nullptr;
    rootRecorder->onUpdate = [&] {
        // The hook runs on every Update of the root; without this guard the second frame would
        // create another object.
        if (late != nullptr) {
            return;
        }
        late = world.CreateGameObject("late");
        late->AddComponent<Recorder>(journal);
    };
    world.RunStartAndUpdate();
    world.RunLateUpdate();
    // The new object wakes in the middle of the root's Update but gets neither Update nor
    // LateUpdate in this frame. No FixedUpdate appears because the fixed phase is not run here.
    EXPECT_THAT(Take(), ElementsAre("root.Update", "late.Awake", "late.OnEnable", "child.Update",
                                    "grand.Update", "root.LateUpdate", "child.LateUpdate",
                                    "grand.LateUpdate"));
    world.RunStartAndUpdate();
    // The pending Start runs ahead of every Update, including those of objects that started long
    // ago.
    EXPECT_THAT(Take(), ElementsAre("late.Start", "root.Update", "child.Update", "grand.Update",
                                    "late.Update"));
}

TEST_F(LifecycleTest, DisabledBeforeItsFirstFrameDoesNotStart) {
    root = world.CreateGameObject("root");
    auto* recorder = root->AddComponent<Recorder>(journal);
    // AddComponent has already run Awake and OnEnable, so switching off adds an OnDisable, and the
    // step then finds nothing to start.
    recorder->SetEnabled(false);
    StepWorld(world);
    EXPECT_THAT(Take(), ElementsAre("root.Awake", "root.OnEnable", "root.OnDisable"));
    recorder->SetEnabled(true);
    StepWorld(world);
    EXPECT_THAT(Take(),
                ElementsAre("root.OnEnable", "root.Start", "root.Update", "root.LateUpdate"));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisablesAndNotifies) {
    BuildTree();
    GameObject* shelf = world.CreateGameObject("shelf");
    shelf->SetActive(false);
    Take();
    // Both the old and the new parent are active, so the move is reported without any disable or
    // enable.
    grandchild->transform()->SetParent(root->transform());
    EXPECT_THAT(Take(), ElementsAre("grand.ParentChanged"));
    grandchild->transform()->SetParent(shelf->transform());
    // The component hears of its new parent before it is disabled by it.
    EXPECT_THAT(Take(), ElementsAre("grand.ParentChanged", "grand.OnDisable"));
    grandchild->transform()->SetParent(nullptr);
    // Leaving the inactive shelf for no parent makes the object active again, and here the journal
    // gets the enable alone.
    EXPECT_THAT(Take(), ElementsAre("grand.OnEnable"));
}

TEST_F(LifecycleTest, DormantScopeDefersWakingUntilItEnds) {
    std::vector<std::string> injected;
    {
        auto dormant = world.Dormant();
        root = world.CreateGameObject("root");
        child = world.CreateGameObject("child", *root->transform());
        auto* rootRecorder = root->AddComponent<Recorder>(journal);
        auto* childRecorder = child->AddComponent<Recorder>(journal);
        EXPECT_THAT(journal, IsEmpty());
        // What an injector would do: every component is reachable and not yet awake.
        for (Recorder* recorder : root->GetComponentsInChildren<Recorder>()) {
            injected.push_back(recorder->Name());
        }
        // Set after the loop but before the scope closes. The Awake that runs at the closing brace
        // must already see both names in injected.
        rootRecorder->onAwake = [&] { EXPECT_THAT(injected, ElementsAre("root", "child")); };
        (void)childRecorder;
    }
    EXPECT_THAT(Take(),
                ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
}

TEST_F(LifecycleTest, DormantWakeRunsTouchedSubtreesInFirstTouchOrder) {
    {
        auto dormant = world.Dormant();
        // A child made after another root still wakes with its own root's tree.
        root = world.CreateGameObject("a");
        root->AddComponent<Recorder>(journal);
        GameObject* other = world.CreateGameObject("b");
        other->AddComponent<Recorder>(journal);
        world.CreateGameObject("b1", *other->transform())->AddComponent<Recorder>(journal);
        child = world.CreateGameObject("a1", *root->transform());
        child->AddComponent<Recorder>(journal);
    }
    // Creation order is a, b, b1, a1. Waking goes root by root in the order they were first
    // touched, and depth first within each, so a1 moves ahead of b.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable", "b.Awake",
                                    "b.OnEnable", "b1.Awake", "b1.OnEnable"));
}

// Wider than a small walk's buffer: the change still reaches every object in tree order.
TEST_F(LifecycleTest, ActivationOfAWideTreeRunsInTreeOrder) {
    root = world.CreateGameObject("root");
    root->AddComponent<Recorder>(journal);
    std::vector<std::string> disables{"root.OnDisable"};
    for (int i = 0; i < 700; ++i) {
        const std::string name = "c" + std::to_string(i);
        GameObject* node = world.CreateGameObject(name, *root->transform());
        node->AddComponent<Recorder>(journal);
        disables.push_back(name + ".OnDisable");
        // Seven of the children (0, 100, up to 600) get a child of their own. Its line is pushed
        // straight after its parent's and before the next sibling's, which makes the expected list
        // depth first: 1 + 700 + 7 = 708 lines.
        if (i % 100 == 0) {
            const std::string leaf = name + "x";
            world.CreateGameObject(leaf, *node->transform())->AddComponent<Recorder>(journal);
            disables.push_back(leaf + ".OnDisable");
        }
    }
    StepWorld(world);
    Take();
    root->SetActive(false);
    EXPECT_EQ(Take(), disables);
}

TEST_F(LifecycleTest, DestroyAfterCountsScaledSeconds) {
    BuildTree();
    Ref<GameObject> target(child);
    // The steps add up to 0.02, 0.02 and 0.04 seconds, short of 0.05, so the target is still
    // alive; the last step brings 0.06 and destroys it. The grandchild goes with it, leaving the
    // root alone.
    child->DestroyAfter(0.05f);
    StepWorld(world, 0.02f);
    StepWorld(world, 0.0f);  // a paused frame does not advance it
    StepWorld(world, 0.02f);
    EXPECT_TRUE(target);
    StepWorld(world, 0.02f);
    EXPECT_FALSE(target);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, AnObjectDestroyedInItsOwnAwakeNeverEnables) {
    GameObject* duplicate = world.CreateGameObject("dup");
    // Kept inactive until both Recorders and the hook are in place; on an active object the first
    // AddComponent would run Awake before the hook could be set.
    duplicate->SetActive(false);
    auto* first = duplicate->AddComponent<Recorder>(journal);
    duplicate->AddComponent<Recorder>(journal);
    first->onAwake = [&] { duplicate->Destroy(); };
    duplicate->SetActive(true);
    // Two Recorders yield one Awake and one OnDestroy: once the object is destroyed, the waking
    // stops, with no OnEnable and therefore no OnDisable.
    EXPECT_THAT(Take(), ElementsAre("dup.Awake", "dup.OnDestroy"));
    {
        LogCapture log;
        // No frame has ended since the destruction, so the pointer can still be used to show that
        // the call is refused with null and an error.
        EXPECT_EQ(duplicate->AddComponent<Recorder>(journal), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "AddComponent on a destroyed object"));
    }
    StepWorld(world);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// A recorder that acts from inside its OnDestroy.
class DestroyHook : public Recorder {
public:
    using Recorder::Recorder;
    std::function<void()> onDestroy;

protected:
    void OnDestroy() override {
        // The base call comes first so that the journal line is written before the hook changes
        // the tree.
        Recorder::OnDestroy();
        if (onDestroy) {
            onDestroy();
        }
    }
};

// What an OnDestroy does to its own dying tree: a child it creates dies with the tree, a
// component it destroys first gets its OnDestroy once, and every Ref reads empty at once.
TEST_F(LifecycleTest, WhatAnOnDestroyChangesInItsTreeDiesWithIt) {
    BuildTree();
    // With the Recorder from BuildTree the child now carries three, hence the three child lines
    // for OnDisable and for OnDestroy below.
    auto* hook = child->AddComponent<DestroyHook>(journal);
    auto* sibling = child->AddComponent<Recorder>(journal);
    Ref<GameObject> spawned;
    hook->onDestroy = [&] {
        GameObject* late = world.CreateGameObject("late", *child->transform());
        late->AddComponent<Recorder>(journal);
        spawned = Ref<GameObject>(late);
        // The sibling is destroyed from inside the hook while its object is already being torn
        // down. Its OnDestroy must not be repeated when the teardown gets to it, which would make
        // a fourth child line.
        child->DestroyComponent(*sibling);
    };
    Ref<Recorder> siblingRef(sibling);
    Ref<DestroyHook> hookRef(hook);
    Take();

    root->Destroy();
    // The object made in the hook leaves no line at all: it never wakes, so it has nothing to
    // disable or destroy.
    EXPECT_THAT(Take(), ElementsAre("root.OnDisable", "child.OnDisable", "child.OnDisable",
                                    "child.OnDisable", "grand.OnDisable", "root.OnDestroy",
                                    "child.OnDestroy", "child.OnDestroy", "child.OnDestroy",
                                    "grand.OnDestroy"));
    EXPECT_FALSE(spawned);
    EXPECT_FALSE(siblingRef);
    EXPECT_FALSE(hookRef);
    EXPECT_EQ(world.ObjectCount(), 0u);
    StepWorld(world);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    BuildTree();
    auto* extra = child->AddComponent<Recorder>(journal);
    Take();
    Ref<Recorder> ref(extra);
    child->DestroyComponent(*extra);
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable", "child.OnDestroy"));
    EXPECT_FALSE(ref);
    // The Recorder from BuildTree is the one that remains.
    EXPECT_EQ(child->GetComponents<Recorder>().size(), 1u);

    LogCapture log;
    // An object keeps its transform for life: the request is logged as an error and the object
    // stays alive.
    child->DestroyComponent(*child->transform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform cannot be destroyed"));
    EXPECT_FALSE(child->Destroyed());
}

}  // namespace
}  // namespace engine
