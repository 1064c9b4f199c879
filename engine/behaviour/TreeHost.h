#pragma once

#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {
class GameObject;
}

namespace engine::behaviour {

// What a tree runs on: the object its tasks see, and the owner of the routines they start.
class TreeHost {
public:
    virtual ~TreeHost() = default;
    virtual GameObject* HostObject() const = 0;
    virtual RoutineHandle StartHostRoutine(Routine routine) = 0;
    virtual void StopHostRoutine(const RoutineHandle& handle) = 0;
};

}  // namespace engine::behaviour
