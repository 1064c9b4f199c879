#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour/AbortType.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/behaviour/Task.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/behaviour/Wait.h"

namespace behaviour_test {

using namespace engine;
using namespace engine::behaviour;
using engine::behaviour::Task;
using engine::behaviour::TaskStatus;
using engine::behaviour::Wait;

// Where the test tasks write "<label>.<hook>"; the fixture points it at its journal.
struct Journal {
    static std::vector<std::string>* current;
    static void Note(const std::string& label, const char* hook) {
        if (current != nullptr) {
            current->push_back(label + "." + hook);
        }
    }
};

// A leaf that answers its updates from `script`, one letter each (R running, S success,
// F failure, X throws; the last one repeats). The position carries over to the next start, so a
// script spans the runs of a repeating parent.
template <typename Kind>
class Scripted : public Kind {
public:
    std::string label;
    std::string script = "S";
    // Stops its own tree from inside its end hook, as a task that hands over the tree does.
    bool stopTreeOnEnd = false;

    static void Describe(Schema<Scripted>& s) {
        s.template Base<Kind>();
        s.Field("label", &Scripted::label);
        s.Field("script", &Scripted::script);
        s.Field("stopTreeOnEnd", &Scripted::stopTreeOnEnd);
    }

protected:
    void OnAwake() override { Journal::Note(label, "awake"); }
    void OnStart() override { Journal::Note(label, "start"); }
    TaskStatus OnUpdate() override;
    void OnFixedUpdate() override { Journal::Note(label, "fixed"); }
    bool TakesFixedUpdate() const override { return true; }
    void OnEnd() override;

private:
    std::size_t position_ = 0;
};

using ScriptedAction = Scripted<Action>;
using ScriptedCondition = Scripted<Conditional>;

// Success while the bound flag is set.
class FlagCondition : public Conditional {
public:
    std::string label;
    SharedVariable<bool> flag;

    static void Describe(Schema<FlagCondition>& s) {
        s.Base<Conditional>();
        s.Field("label", &FlagCondition::label);
        s.Field("flag", &FlagCondition::flag);
    }

protected:
    void OnStart() override { Journal::Note(label, "start"); }
    TaskStatus OnUpdate() override {
        Journal::Note(label, "update");
        return flag.Value() ? TaskStatus::Success : TaskStatus::Failure;
    }
    void OnEnd() override { Journal::Note(label, "end"); }
};

// Adds one to its counter each update and keeps running.
class CountUpdates : public Action {
public:
    SharedVariable<int> counter;
    int updates = 0;  // its own state, not a field

    static void Describe(Schema<CountUpdates>& s) {
        s.Base<Action>();
        s.Field("counter", &CountUpdates::counter);
    }

protected:
    TaskStatus OnUpdate() override {
        ++updates;
        counter.SetValue(counter.Value() + 1);
        return TaskStatus::Running;
    }
};

// Succeeds at once; on its end it hands its tree component `next`, as a behaviour switch
// does.
class HandOver : public Action {
public:
    AssetRef<BehaviourTree> next;

    static void Describe(Schema<HandOver>& s) {
        s.Base<Action>();
        s.Field("next", &HandOver::next);
    }

protected:
    void OnEnd() override;
};

// Starts a routine on the tree and succeeds at once; the routine sets the bound flag two
// frames later.
class RaiseFlagLater : public Action {
public:
    SharedVariable<bool> flag;

    static void Describe(Schema<RaiseFlagLater>& s) {
        s.Base<Action>();
        s.Field("flag", &RaiseFlagLater::flag);
    }

protected:
    void OnStart() override;
};

// Registers the test tasks once.
void RegisterTestTasks();

// Small builders for the test tables, compiled here once rather than in every test source.
TaskNode Act(TreeBuilder& b, std::string label, std::string script);
TaskNode Cond(TreeBuilder& b, std::string label, std::string script);
TaskNode Flag(TreeBuilder& b, std::string label, std::string variable);
TaskNode SequenceOf(TreeBuilder& b, std::vector<TaskNode> children,
                    AbortType abort = AbortType::None);
TaskNode SelectorOf(TreeBuilder& b, std::vector<TaskNode> children);
TaskNode ParallelOf(TreeBuilder& b, std::vector<TaskNode> children);
TaskNode InverterOf(TreeBuilder& b, TaskNode child);
TaskNode RepeaterOf(TreeBuilder& b, TaskNode child, int count, bool forever = false);
TaskNode UntilFailureOf(TreeBuilder& b, TaskNode child);
TaskNode ReturnSuccessOf(TreeBuilder& b, TaskNode child);
TaskNode ReturnFailureOf(TreeBuilder& b, TaskNode child);
TaskNode WaitFor(TreeBuilder& b, SharedVariable<float> duration);

}  // namespace behaviour_test
