#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Object.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Families of components that walks over many objects pick out: the family's base class names
// its members, so telling them apart is a byte test rather than a cast per component.
enum class ComponentFamily : std::uint8_t { Other, Collider };

// Base of every component. Lifecycle on one component, driven by the world and frame loop:
//   (injection) -> Awake -> OnEnable -> Start (once, before its first update)
//   -> each frame FixedUpdate / Update / LateUpdate -> OnDisable -> OnDestroy.
// Awake runs when the object is first active in the hierarchy (at once when added to an
// active object), even if the component itself is disabled. OnEnable/OnDisable follow
// "enabled and active in hierarchy". A component enabled during Update or later in a frame
// starts (and updates) in the next frame. A component that does not override an update phase is
// dropped from that phase after its first call, so it costs nothing per frame (so an
// override must not call Component's own FixedUpdate/Update/LateUpdate). An exception from
// Start or a per-frame method is logged and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    World& GetWorld() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and woken.
    bool IsActiveAndEnabled() const { return enableCalled_; }
    ComponentFamily Family() const { return family_; }

    // Routines on the process-wide runner, owned by this component: they stop when its object
    // is deactivated or destroyed, or the component is destroyed (disabling it alone does
    // not stop them). Starting one on an object not active in the hierarchy is refused with
    // an error and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Lookups on the owning object, as on GameObject.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    explicit Component(ComponentFamily family) : family_(family) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class World;
    friend class GameObject;
    friend class UpdatePhase;

    GameObject* gameObject_ = nullptr;
    ComponentFamily family_ = ComponentFamily::Other;
    bool enabled_ = true;
    bool awakeCalled_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool hasRoutines_ = false;
    // Phases whose base implementation ran, i.e. not overridden.
    std::uint8_t unusedPhases_ = 0;
    int startIndex_ = -1;
    int phaseIndex_[3] = {-1, -1, -1};
};

}  // namespace engine

// The lookup templates above are defined there, once GameObject is complete.
#include "engine/scene/GameObject.h"
