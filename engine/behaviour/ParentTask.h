#pragma once

#include <vector>

#include "engine/behaviour/AbortType.h"
#include "engine/behaviour/Task.h"

namespace engine::behaviour {

// A task that runs children. The tree asks, in this order and as long as it may go on:
// CanExecute, then CurrentChildIndex (an index outside the children ends the run), runs that
// child and reports its end through OnChildExecuted. When the parent stops, the status it
// reports is OverrideStatus(the last child's status, failure when none ran). Each hook has a
// base form that derived parents call: run the children once each, in order, and report the
// last one's status. A parent starts a given child at most once per tick, so a loop over
// children that finish at once goes on in the next tick instead of hanging the frame.
class ParentTask : public Task {
public:
    const std::vector<Task*>& Children() const { return children_; }

    virtual bool CanExecute() const;
    virtual int CurrentChildIndex() const { return currentChild_; }
    virtual void OnChildExecuted(TaskStatus status);
    virtual TaskStatus OverrideStatus(TaskStatus status) { return status; }
    // A conditional abort restarts the parent at this child.
    virtual void OnConditionalAbort(int childIndex);

    // Every unfinished child runs in each tick (a parallel) instead of one after another.
    // Asked once when the tree is built.
    virtual bool RunsChildrenTogether() const { return false; }

    static void Describe(Schema<ParentTask>& s) { s.Base<Task>(); }

protected:
    // The status of the last child that finished in this run; inactive before the first.
    TaskStatus ExecutionStatus() const { return executionStatus_; }
    // Children finished in this run (the base form's position).
    int FinishedChildren() const { return currentChild_; }

private:
    friend class TreeInstance;

    // A condition re-checked before resuming a child behind `child`, in child order.
    struct AbortWatch {
        int child;
        Task* condition;
    };

    std::vector<Task*> children_;
    int currentChild_ = 0;
    TaskStatus executionStatus_ = TaskStatus::Inactive;
    // The tree's own bookkeeping, apart from the hooks' state.
    int runningChild_ = -1;  // the serial child being resumed
    TaskStatus lastChildStatus_ = TaskStatus::Inactive;
    bool abortsSelf_ = false;  // re-checks its earlier conditional children
    bool together_ = false;    // RunsChildrenTogether()
    // The conditions a parent of this one re-checks while it runs a later branch.
    std::vector<Task*> lowerPriorityWatch_;
    // What this parent re-checks before resuming its running child, so ticks skip the
    // children that have nothing to re-check.
    std::vector<AbortWatch> abortWatch_;
};

// Exactly one child.
class Decorator : public ParentTask {
public:
    TaskKind Kind() const final;
    int CurrentChildIndex() const override { return 0; }
    static void Describe(Schema<Decorator>& s) { s.Base<ParentTask>(); }
};

// One or more children, with the abort kind of its conditions.
class Composite : public ParentTask {
public:
    TaskKind Kind() const final;

    AbortType abortType = AbortType::None;

    static void Describe(Schema<Composite>& s) {
        s.Base<ParentTask>();
        s.Field("abortType", &Composite::abortType);
    }
};

}  // namespace engine::behaviour
