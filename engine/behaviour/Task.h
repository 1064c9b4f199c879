#pragma once

#include <cstdint>

#include "engine/behaviour/TaskStatus.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::behaviour {

class ParentTask;
class TreeInstance;

// One node of a running tree. Each tree instance owns fresh tasks made from its asset; a
// task's declared fields (Describe) are what the asset or a builder sets. Hooks, all on the
// main thread:
//   OnAwake      once per tree instance, before its first run
//   OnStart      each time the task begins
//   OnUpdate     each tick while it runs; a task that does not override it succeeds at once
//   OnFixedUpdate each fixed step while it runs, for a task whose TakesFixedUpdate is true
//   OnEnd        when it finishes or is aborted, exactly once per start
class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task();

    virtual TaskKind Kind() const = 0;

    TaskStatus Status() const { return status_; }
    // The object and transform the tree runs on; null for a tree without a host.
    GameObject* gameObject() const;
    Transform* transform() const;
    TreeInstance& Tree() const { return *tree_; }
    ParentTask* Parent() const { return parent_; }

    static void Describe(Schema<Task>&) {}

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnFixedUpdate() {}
    // Asked once when the tree is built: trees visit only these tasks at fixed steps.
    virtual bool TakesFixedUpdate() const { return false; }
    virtual void OnEnd() {}

    // A routine owned by the tree's host: it outlives this task and stops with the host's
    // object. Refused (logged, empty handle) on a tree without a host.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);

private:
    friend class TreeInstance;

    TreeInstance* tree_ = nullptr;
    ParentTask* parent_ = nullptr;
    TaskStatus status_ = TaskStatus::Inactive;
    TaskKind kind_ = TaskKind::Action;  // Kind(), asked once when the tree is built
    std::uint64_t startStamp_ = 0;      // order of the last start within the instance
    std::uint64_t startTick_ = 0;       // tick of the last start
};

class Action : public Task {
public:
    TaskKind Kind() const final;
    static void Describe(Schema<Action>& s) { s.Base<Task>(); }
};

// A test of state. Conditions are re-checked by conditional aborts through OnUpdate alone,
// so they keep no state between ticks.
class Conditional : public Task {
public:
    TaskKind Kind() const final;
    static void Describe(Schema<Conditional>& s) { s.Base<Task>(); }
};

}  // namespace engine::behaviour
