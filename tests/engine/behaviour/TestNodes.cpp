/*
 * Each builder fills in a task and passes it to the TreeBuilder's Node, together with its children
 * if it takes them. Children are arguments, so a tree is built from the leaves up, with the same
 * builder throughout.
 */
#include "engine/behaviour/Composites.h"
#include "engine/behaviour/Decorators.h"
#include "tests/engine/behaviour/TestTasks.h"

// The node builders of TestTasks.h, apart from the tasks so neither source grows heavy.
namespace behaviour_test {

TaskNode Act(TreeBuilder& b, std::string label, std::string script) {
    ScriptedAction task;
    task.label = std::move(label);
    task.script = std::move(script);
    return b.Node(task);
}

TaskNode Cond(TreeBuilder& b, std::string label, std::string script) {
    ScriptedCondition task;
    task.label = std::move(label);
    task.script = std::move(script);
    return b.Node(task);
}

// The flag is bound by name, so the condition follows the tree's variable instead of a value fixed
// here.
TaskNode Flag(TreeBuilder& b, std::string label, std::string variable) {
    FlagCondition task;
    task.label = std::move(label);
    task.flag = SharedVariable<bool>::Bound(std::move(variable));
    return b.Node(task);
}

// Callers pass braced lists, which a vector copies from, so TaskNode has to stay copyable.
TaskNode SequenceOf(TreeBuilder& b, std::vector<TaskNode> children, AbortType abort) {
    Sequence sequence;
    sequence.abortType = abort;
    return b.Node(sequence, std::move(children));
}

TaskNode SelectorOf(TreeBuilder& b, std::vector<TaskNode> children) {
    return b.Node(Selector{}, std::move(children));
}

TaskNode ParallelOf(TreeBuilder& b, std::vector<TaskNode> children) {
    return b.Node(Parallel{}, std::move(children));
}

TaskNode InverterOf(TreeBuilder& b, TaskNode child) {
    return b.Node(Inverter{}, {std::move(child)});
}

// With forever left false, a count of 3 and a child that succeeds at once complete on the third
// tick.
TaskNode RepeaterOf(TreeBuilder& b, TaskNode child, int count, bool forever) {
    Repeater repeater;
    repeater.count = count;
    repeater.repeatForever = forever;
    return b.Node(repeater, {std::move(child)});
}

TaskNode UntilFailureOf(TreeBuilder& b, TaskNode child) {
    return b.Node(UntilFailure{}, {std::move(child)});
}

TaskNode ReturnSuccessOf(TreeBuilder& b, TaskNode child) {
    return b.Node(ReturnSuccess{}, {std::move(child)});
}

TaskNode ReturnFailureOf(TreeBuilder& b, TaskNode child) {
    return b.Node(ReturnFailure{}, {std::move(child)});
}

// Takes a plain number such as 0.5f, which converts to a SharedVariable, or one bound to a
// variable by name.
TaskNode WaitFor(TreeBuilder& b, SharedVariable<float> duration) {
    Wait wait;
    wait.duration = std::move(duration);
    return b.Node(wait);
}

}  // namespace behaviour_test
