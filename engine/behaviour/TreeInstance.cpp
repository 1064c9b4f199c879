#include "engine/behaviour/TreeInstance.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine::behaviour {
namespace {

bool IsParent(TaskKind kind) {
    return kind == TaskKind::Decorator || kind == TaskKind::Composite;
}

// A task that reports inactive from a finished run is taken as failed.
TaskStatus Finished(TaskStatus status) {
    return status == TaskStatus::Inactive ? TaskStatus::Failure : status;
}

}  // namespace

GameObject* Task::gameObject() const {
    return tree_ != nullptr && tree_->Host() != nullptr ? tree_->Host()->HostObject() : nullptr;
}

Transform* Task::transform() const {
    GameObject* object = gameObject();
    return object != nullptr ? object->transform() : nullptr;
}

RoutineHandle Task::StartRoutine(Routine routine) {
    if (tree_ == nullptr || tree_->Host() == nullptr) {
        log::Error("[Behaviour] A task started a routine in a tree without a host");
        return {};
    }
    return tree_->Host()->StartHostRoutine(std::move(routine));
}

void Task::StopRoutine(const RoutineHandle& handle) {
    if (tree_ != nullptr && tree_->Host() != nullptr) {
        tree_->Host()->StopHostRoutine(handle);
    }
}

std::unique_ptr<TreeInstance> TreeInstance::Create(std::shared_ptr<const BehaviourTree> asset,
                                                   TreeHost* host) {
    if (!asset || asset->root.type == nullptr) {
        log::Error("[Behaviour] A tree instance needs a tree with a root task");
        return nullptr;
    }
    std::unique_ptr<TreeInstance> instance(new TreeInstance(std::move(asset), host));
    ReadContext context(ReadOptions{.assetsMustResolve = false});
    context.SetAssets(instance->asset_->assets.get());
    for (const VariableDeclaration& declared : instance->asset_->variables) {
        auto variable =
            declared.kind->create(*declared.kind, declared.name, declared.value, context);
        if (variable == nullptr) {
            break;
        }
        instance->variables_.Add(std::move(variable));
    }
    context.SetReferences(&instance->variables_);
    if (!context.HasError()) {
        instance->root_ = instance->Build(instance->asset_->root, nullptr, context);
    }
    if (instance->root_ == nullptr) {
        log::Error("[Behaviour] Tree \"" + instance->Name() +
                   "\" cannot be built: " + context.Error());
        return nullptr;
    }
    instance->Watch();
    return instance;
}

TreeInstance::TreeInstance(std::shared_ptr<const BehaviourTree> asset, TreeHost* host)
    : asset_(std::move(asset)), host_(host), variables_(asset_->name) {}

TreeInstance::~TreeInstance() {
    if (running_) {
        StopNow();
    }
}

Task* TreeInstance::Build(const TaskNode& node, ParentTask* parent, ReadContext& context) {
    std::unique_ptr<Task> owned = node.type->create();
    Task* task = owned.get();
    task->tree_ = this;
    task->parent_ = parent;
    task->kind_ = task->Kind();
    tasks_.push_back(std::move(owned));
    if (task->TakesFixedUpdate()) {
        fixedUpdateTasks_.push_back(task);
    }
    if (!node.type->schema().ReadObject(node.fields, node.type->fields(task), context)) {
        return nullptr;
    }
    if (IsParent(task->kind_)) {
        auto& self = static_cast<ParentTask&>(*task);
        self.together_ = self.RunsChildrenTogether();
        for (const TaskNode& child : node.children) {
            Task* built = Build(child, &self, context);
            if (built == nullptr) {
                return nullptr;
            }
            self.children_.push_back(built);
        }
    }
    return task;
}

void TreeInstance::Watch() {
    // Children come after their parents, so walking backwards sees a child's watch first.
    for (auto it = tasks_.rbegin(); it != tasks_.rend(); ++it) {
        auto* composite = dynamic_cast<Composite*>(it->get());
        if (composite == nullptr) {
            continue;
        }
        composite->abortsSelf_ = AbortsSelf(composite->abortType);
        if (!AbortsLowerPriority(composite->abortType)) {
            continue;
        }
        for (Task* child : composite->children_) {
            if (child->kind_ == TaskKind::Conditional) {
                composite->lowerPriorityWatch_.push_back(child);
            } else if (auto* inner = dynamic_cast<Composite*>(child);
                       inner != nullptr && AbortsLowerPriority(inner->abortType)) {
                composite->lowerPriorityWatch_.insert(composite->lowerPriorityWatch_.end(),
                                                      inner->lowerPriorityWatch_.begin(),
                                                      inner->lowerPriorityWatch_.end());
            }
        }
    }
    for (const auto& task : tasks_) {
        if (IsParent(task->kind_)) {
            CollectAbortWatch(static_cast<ParentTask&>(*task));
        }
    }
}

void TreeInstance::CollectAbortWatch(ParentTask& parent) {
    const int count = static_cast<int>(parent.children_.size());
    for (int index = 0; index < count; ++index) {
        Task* child = parent.children_[index];
        if (child->kind_ == TaskKind::Conditional) {
            if (parent.abortsSelf_) {
                parent.abortWatch_.push_back({index, child});
            }
        } else if (IsParent(child->kind_)) {
            for (Task* condition : static_cast<ParentTask*>(child)->lowerPriorityWatch_) {
                parent.abortWatch_.push_back({index, condition});
            }
        }
    }
}

template <typename Hooks>
void TreeInstance::RunHooks(const char* what, Hooks hooks) {
    ticking_ = true;
    try {
        hooks();
    } catch (const std::exception& error) {
        Fail(what, &error);
    } catch (...) {
        Fail(what, nullptr);
    }
    AfterHooks();
}

void TreeInstance::Start() {
    if (ticking_) {
        startRequested_ = true;
        return;
    }
    if (running_) {
        return;
    }
    if (!awake_) {
        awake_ = true;
        for (const auto& task : tasks_) {
            try {
                task->OnAwake();
            } catch (const std::exception& error) {
                awakeFailed_ = true;
                log::Error("[Behaviour] Tree \"" + Name() + "\": a task's awake failed (" +
                           error.what() + ")");
            }
        }
    }
    if (awakeFailed_) {
        log::Error("[Behaviour] Tree \"" + Name() + "\" does not start: a task failed to wake");
        return;
    }
    running_ = true;
}

void TreeInstance::Stop() {
    if (ticking_) {
        stopRequested_ = true;
        startRequested_ = false;
        return;
    }
    if (running_) {
        StopNow();
    }
}

void TreeInstance::Tick() {
    if (!running_ || ticking_) {
        return;
    }
    ++tick_;
    TaskStatus status = TaskStatus::Running;
    RunHooks("tick", [this, &status] { status = Execute(*root_); });
    if (running_ && status != TaskStatus::Running && !restartWhenComplete_) {
        running_ = false;
    }
}

void TreeInstance::FixedTick() {
    if (!running_ || ticking_ || fixedUpdateTasks_.empty()) {
        return;  // with no hooks to run, no stop or start can be asked for
    }
    RunHooks("fixed update", [this] {
        for (Task* task : fixedUpdateTasks_) {
            if (task->status_ == TaskStatus::Running) {
                task->OnFixedUpdate();
            }
            if (stopRequested_) {
                return;
            }
        }
    });
}

void TreeInstance::AfterHooks() {
    ticking_ = false;
    if (stopRequested_) {
        StopNow();
    }
    if (std::exchange(startRequested_, false)) {
        Start();
    }
}

void TreeInstance::StopNow() {
    stopRequested_ = false;
    running_ = false;
    ticking_ = true;  // a Stop or Start from an end hook waits for the others
    Abort(*root_);
    ticking_ = false;
    stopRequested_ = false;
    if (std::exchange(startRequested_, false)) {
        Start();
    }
}

void TreeInstance::Fail(const char* hook, const std::exception* error) {
    log::Error("[Behaviour] Tree \"" + Name() + "\": a task's " + hook + " failed (" +
               (error != nullptr ? error->what() : "unknown error") + "); the tree stops");
    stopRequested_ = true;
    startRequested_ = false;
}

TaskStatus TreeInstance::Execute(Task& task) {
    if (task.status_ != TaskStatus::Running) {
        Begin(task);
        if (stopRequested_) {
            return TaskStatus::Running;
        }
    }
    TaskStatus status;
    if (IsParent(task.kind_)) {
        auto& parent = static_cast<ParentTask&>(task);
        status = parent.together_ ? RunTogether(parent) : RunSerial(parent);
    } else {
        status = task.OnUpdate();
    }
    if (stopRequested_ || status == TaskStatus::Running) {
        return TaskStatus::Running;
    }
    return Finish(task, status);
}

void TreeInstance::Begin(Task& task) {
    task.status_ = TaskStatus::Running;
    task.startStamp_ = ++starts_;
    task.startTick_ = tick_;
    if (IsParent(task.kind_)) {
        auto& parent = static_cast<ParentTask&>(task);
        parent.currentChild_ = 0;
        parent.executionStatus_ = TaskStatus::Inactive;
        parent.runningChild_ = -1;
        parent.lastChildStatus_ = TaskStatus::Inactive;
    }
    task.OnStart();
}

TaskStatus TreeInstance::Finish(Task& task, TaskStatus status) {
    status = Finished(status);
    task.status_ = status;  // before OnEnd, so a stop from inside it does not end it again
    task.OnEnd();
    return status;
}

TaskStatus TreeInstance::RunSerial(ParentTask& parent) {
    if (parent.runningChild_ >= 0 && !(WatchesBeforeRunning(parent) && CheckAborts(parent))) {
        const TaskStatus status = Execute(*parent.children_[parent.runningChild_]);
        if (stopRequested_ || status == TaskStatus::Running) {
            return TaskStatus::Running;
        }
        parent.runningChild_ = -1;
        parent.lastChildStatus_ = status;
        parent.OnChildExecuted(status);
    }
    if (stopRequested_) {
        return TaskStatus::Running;
    }
    const int count = static_cast<int>(parent.children_.size());
    while (parent.CanExecute()) {
        const int index = parent.CurrentChildIndex();
        if (index < 0 || index >= count) {
            break;
        }
        Task& child = *parent.children_[index];
        if (child.startTick_ == tick_) {
            return TaskStatus::Running;  // it already ran in this tick; go on in the next
        }
        const TaskStatus status = Execute(child);
        if (stopRequested_) {
            return TaskStatus::Running;
        }
        if (status == TaskStatus::Running) {
            parent.runningChild_ = index;
            return TaskStatus::Running;
        }
        parent.lastChildStatus_ = status;
        parent.OnChildExecuted(status);
    }
    return parent.OverrideStatus(Finished(parent.lastChildStatus_));
}

TaskStatus TreeInstance::RunTogether(ParentTask& parent) {
    bool unfinished = false;
    for (Task* child : parent.children_) {
        if (child->status_ != TaskStatus::Running && child->startStamp_ > parent.startStamp_) {
            continue;  // finished in this run
        }
        const TaskStatus status = Execute(*child);
        if (stopRequested_) {
            return TaskStatus::Running;
        }
        if (status == TaskStatus::Running) {
            unfinished = true;
            continue;
        }
        parent.lastChildStatus_ = status;
        parent.OnChildExecuted(status);
        if (!parent.CanExecute()) {
            AbortChildren(parent);
            return parent.OverrideStatus(status);
        }
    }
    if (unfinished && parent.CanExecute()) {
        return TaskStatus::Running;
    }
    AbortChildren(parent);
    return parent.OverrideStatus(Finished(parent.lastChildStatus_));
}

bool TreeInstance::Changed(Task& condition, const ParentTask& parent) {
    if (condition.status_ == TaskStatus::Running || condition.startStamp_ <= parent.startStamp_) {
        return false;  // it has not finished a run since the parent started
    }
    const TaskStatus status = Finished(condition.OnUpdate());
    const bool changed = status != condition.status_;
    condition.status_ = status;  // the latest result is the one to compare with next
    return changed;
}

bool TreeInstance::WatchesBeforeRunning(const ParentTask& parent) {
    return !parent.abortWatch_.empty() && parent.abortWatch_.front().child < parent.runningChild_;
}

bool TreeInstance::CheckAborts(ParentTask& parent) {
    const std::vector<ParentTask::AbortWatch>& watch = parent.abortWatch_;
    std::size_t next = 0;
    while (next < watch.size() && watch[next].child < parent.runningChild_) {
        const int index = watch[next].child;
        bool changed = false;
        for (; next < watch.size() && watch[next].child == index; ++next) {
            changed = changed || Changed(*watch[next].condition, parent);
        }
        if (stopRequested_) {
            return true;
        }
        if (changed) {
            AbortChildren(parent);
            parent.lastChildStatus_ = TaskStatus::Inactive;
            parent.OnConditionalAbort(index);
            return true;
        }
    }
    return false;
}

void TreeInstance::Abort(Task& task) {
    if (task.status_ != TaskStatus::Running) {
        return;
    }
    if (IsParent(task.kind_)) {
        AbortChildren(static_cast<ParentTask&>(task));
    }
    task.status_ = TaskStatus::Inactive;
    try {
        task.OnEnd();
    } catch (const std::exception& error) {
        log::Error("[Behaviour] Tree \"" + Name() + "\": a task's end failed (" + error.what() +
                   ")");
    } catch (...) {
        log::Error("[Behaviour] Tree \"" + Name() + "\": a task's end failed");
    }
}

void TreeInstance::AbortChildren(ParentTask& parent) {
    for (Task* child : parent.children_) {
        Abort(*child);
    }
    parent.runningChild_ = -1;
}

}  // namespace engine::behaviour
