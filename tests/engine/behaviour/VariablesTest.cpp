/*
 * Runs small behaviour trees to check how named variables reach the tasks that use them. A tree
 * asset declares a variable with a default, Started makes a running instance from it, and a task
 * field either binds to the variable by name or holds a plain value. Tests then read and write
 * through Variables() and compare that with what the tasks saw.
 */
#include <gmock/gmock.h>

#include "engine/math/Vector3.h"
#include "tests/engine/behaviour/BehaviourFixture.h"

namespace behaviour_test {
namespace {

class VariablesTest : public BehaviourTest {
protected:
    // Parallel[count into "Count", count on its own]: one bound and one plain field.
    std::shared_ptr<const BehaviourTree> Counting() {
        TreeBuilder b("Counting");
        b.Variable<int>("Count", 5);
        b.Variable<Vector3>("Home", Vector3(1.0f, 2.0f, 3.0f));
        CountUpdates bound;
        // A bound field has no number of its own here: it counts in the instance's "Count", which
        // starts at 5. The plain field below starts at 100 and stays private to its task.
        bound.counter = SharedVariable<int>::Bound("Count");
        CountUpdates plain;
        plain.counter = 100;
        return b.Root(ParallelOf(b, {b.Node(bound), b.Node(plain)})).Build();
    }
};

TEST_F(VariablesTest, TwoInstancesOfOneAssetKeepTheirOwnVariablesAndTaskState) {
    auto tree = Counting();
    auto first = Started(tree);
    auto second = Started(tree);
    Run(*first, 3);
    Run(*second, 1);

    // Both instances start from the asset's 5, so three updates give 8 and one gives 6. Had they
    // shared the variable, both would read 9.
    EXPECT_EQ(*first->Variables().Get<int>("Count"), 8);
    EXPECT_EQ(*second->Variables().Get<int>("Count"), 6);
    const auto firstTasks = first->FindTasks<CountUpdates>();
    const auto secondTasks = second->FindTasks<CountUpdates>();
    ASSERT_EQ(firstTasks.size(), 2u);
    ASSERT_EQ(secondTasks.size(), 2u);
    EXPECT_EQ(firstTasks[0]->updates, 3);
    EXPECT_EQ(secondTasks[0]->updates, 1);
    // Tasks are found in the order they were given to the parallel, so index 1 is the plain one:
    // 100 plus three updates, and 100 plus one.
    EXPECT_EQ(firstTasks[1]->counter.Value(), 103);
    EXPECT_EQ(secondTasks[1]->counter.Value(), 101);
    EXPECT_FALSE(firstTasks[1]->counter.IsBound());

    // A value set by name is what the bound field sees next.
    ASSERT_TRUE(first->Variables().Set("Count", 40));
    // The update starts from the 40 just set and adds one, while the second instance keeps its 6.
    Run(*first, 1);
    EXPECT_EQ(firstTasks[0]->counter.Value(), 41);
    EXPECT_EQ(*second->Variables().Get<int>("Count"), 6);
    EXPECT_EQ(*first->Variables().Get<Vector3>("Home"), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(VariablesTest, GetAndSetByNameRefuseUnknownNamesAndOtherTypes) {
    auto instance = Started(Counting());
    EXPECT_EQ(instance->Variables().Get<int>("Missing"), nullptr);
    EXPECT_EQ(instance->Variables().Get<float>("Count"), nullptr);
    EXPECT_FALSE(instance->Variables().Set("Count", 2.5f));
    EXPECT_FALSE(instance->Variables().Set("Missing", 1));
    // Neither refused Set touched the stored value, so the asset's default is still there.
    EXPECT_EQ(*instance->Variables().Get<int>("Count"), 5);
}

TEST_F(VariablesTest, ABoundDurationFollowsItsVariable) {
    TreeBuilder b("Timed");
    b.Variable<float>("Delay", 10.0f);
    auto instance = Started(b.Root(SequenceOf(b, {WaitFor(b, SharedVariable<float>::Bound("Delay")),
                                                  Act(b, "done", "S")}))
                                .Build());
    Run(*instance, 2, 0.5f);
    EXPECT_TRUE(instance->IsRunning());
    // Lowering the delay while the wait is already running takes effect on the next update, in
    // which both the wait and the action after it finish.
    instance->Variables().Set("Delay", 1.0f);
    EXPECT_EQ(Run(*instance, 1, 0.5f)[0].status, TaskStatus::Success);
}

enum class Faction { Nobody = 0, Survivors = 1, Horde = 2 };

TEST_F(VariablesTest, RegisteredUserKindsAreDeclaredInAssetsLikeTheBuiltIns) {
    // The registration has to come before the read, because the asset names the type only by the
    // text "faction".
    BehaviourTypes::Global().RegisterVariable<Faction>("faction");
    BehaviourTree tree;
    const ReadResult read = FromJson(
        R"({"name": "Sides", "variables": [{"name": "Enemies", "type": "faction", "value": 2}],
            "root": {"type": "ScriptedAction"}})",
        tree);
    ASSERT_TRUE(read.Ok()) << read.error;
    auto instance = TreeInstance::Create(std::make_shared<BehaviourTree>(std::move(tree)));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(*instance->Variables().Get<Faction>("Enemies"), Faction::Horde);
}

TEST_F(VariablesTest, ABuilderRefusesWhatAnAssetWouldRefuse) {
    TreeBuilder b("Broken");
    // The name exists but holds a bool, while the wait binds a float to it. Only Build is expected
    // to throw, so declaring and binding must still succeed.
    b.Variable<bool>("Delay", true);
    b.Root(WaitFor(b, SharedVariable<float>::Bound("Delay")));
    EXPECT_THROW(b.Build(), std::invalid_argument);
}

}  // namespace
}  // namespace behaviour_test
