#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/ParentTask.h"
#include "engine/behaviour/TreeHost.h"
#include "engine/behaviour/VariableSet.h"

namespace engine::behaviour {

// One running copy of a tree asset, with its own tasks and variables.
//
// Each Tick evaluates the tree once: the root starts when it is not running, each running
// task is resumed, and a parent runs its children through its hooks. Before a serial parent
// resumes its running child, conditional aborts are checked by calling OnUpdate of the watched
// conditions: a composite with a self abort watches its own earlier conditional children; one
// with a lower-priority abort is watched by its parent while a later sibling runs (and passes
// the watch on through parents that abort lower priority too). A watched condition whose
// result changed aborts the running branch and restarts the parent from that child.
//
// Every task stopped by an abort or by Stop gets OnEnd exactly once, children before their
// parents. Stop during a tick (from inside a hook) takes effect when the hook returns: nothing
// further runs in that tick. An exception from a hook is logged and stops the tree.
class TreeInstance {
public:
    // Null (logged) when the asset's fields cannot be read, which a checked asset never gives.
    static std::unique_ptr<TreeInstance> Create(std::shared_ptr<const BehaviourTree> asset,
                                                TreeHost* host = nullptr);
    ~TreeInstance();
    TreeInstance(const TreeInstance&) = delete;
    TreeInstance& operator=(const TreeInstance&) = delete;

    const std::shared_ptr<const BehaviourTree>& Asset() const { return asset_; }
    const std::string& Name() const { return asset_->name; }
    TreeHost* Host() const { return host_; }
    VariableSet& Variables() { return variables_; }
    const VariableSet& Variables() const { return variables_; }

    // Runs every task's OnAwake the first time; the root starts at the next Tick. A tree
    // whose awake hooks threw (logged) does not start.
    void Start();
    // Ends every running task; the tree no longer ticks until started again.
    void Stop();
    bool IsRunning() const { return running_ && !stopRequested_; }
    bool IsTicking() const { return ticking_; }

    // When the root finishes: start it again at the next tick, or stop.
    void SetRestartWhenComplete(bool restart) { restartWhenComplete_ = restart; }
    // The root's status after the last tick.
    TaskStatus Status() const { return root_->Status(); }

    void Tick();
    // OnFixedUpdate on every running task that takes fixed updates, parents first.
    void FixedTick();

    // Every task, parents before children, in child order.
    const std::vector<std::unique_ptr<Task>>& Tasks() const { return tasks_; }
    template <typename T>
    std::vector<T*> FindTasks() const {
        std::vector<T*> found;
        for (const auto& task : tasks_) {
            if (auto* match = dynamic_cast<T*>(task.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

private:
    TreeInstance(std::shared_ptr<const BehaviourTree> asset, TreeHost* host);

    Task* Build(const TaskNode& node, ParentTask* parent, ReadContext& context);
    void Watch();
    void CollectAbortWatch(ParentTask& parent);
    template <typename Hooks>
    void RunHooks(const char* what, Hooks hooks);

    TaskStatus Execute(Task& task);
    void Begin(Task& task);
    TaskStatus RunSerial(ParentTask& parent);
    TaskStatus RunTogether(ParentTask& parent);
    TaskStatus Finish(Task& task, TaskStatus status);
    // Whether a condition is watched before the running child, so CheckAborts has work.
    static bool WatchesBeforeRunning(const ParentTask& parent);
    // Aborts the running branch when a watched condition changed; true when it did.
    bool CheckAborts(ParentTask& parent);
    bool Changed(Task& condition, const ParentTask& parent);
    void Abort(Task& task);
    void AbortChildren(ParentTask& parent);
    void StopNow();
    // Runs what Stop and Start asked for while hooks were running.
    void AfterHooks();
    void Fail(const char* hook, const std::exception* error);

    std::shared_ptr<const BehaviourTree> asset_;
    TreeHost* host_;
    VariableSet variables_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<Task*> fixedUpdateTasks_;  // in the order of tasks_
    Task* root_ = nullptr;
    bool awake_ = false;
    bool awakeFailed_ = false;
    bool running_ = false;
    bool ticking_ = false;
    bool stopRequested_ = false;
    bool startRequested_ = false;
    bool restartWhenComplete_ = false;
    std::uint64_t tick_ = 0;
    std::uint64_t starts_ = 0;
};

}  // namespace engine::behaviour
