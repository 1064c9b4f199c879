#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Lifetime.h"

namespace engine {

// Base of everything a Ref can point at: game objects and components. Each holds a
// generation-checked handle slot and a unique instance id that is never reused.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return instanceId_; }
    std::string InstanceIdText() const { return std::to_string(instanceId_); }

    // True from the moment the object is destroyed; its memory lives until the frame ends.
    bool Destroyed() const { return destroyed_; }
    // Expires when the object is destroyed, for tasks, tweens and subscriptions it owns.
    LifetimeWatch Watch() const { return lifetime_.Watch(); }

protected:
    Object();

private:
    template <typename T>
    friend class Ref;
    friend class World;

    // Called once by the world when the object dies: every Ref to it reads empty from now on.
    void MarkDestroyed();

    std::uint32_t slot_;
    std::uint32_t generation_;
    int instanceId_;
    bool destroyed_ = false;
    Lifetime lifetime_;
};

}  // namespace engine
