#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// A trigger volume that keeps the objects of its accepted layers that are inside, in entry
// order, and reports their enters, stays and exits. Objects deactivated inside are dropped at
// the next physics step without an exit.
class CollisionTrigger : public engine::Component, public engine::ITriggerHandler {
public:
    engine::Event<> EnterTrigger;
    engine::Event<> ExitTrigger;
    engine::Event<> StayInTrigger;

    static void Describe(engine::Schema<CollisionTrigger>&) {}

    const std::vector<engine::Ref<engine::GameObject>>& ObjectsInTrigger() const {
        return objectsInTrigger_;
    }
    bool GameObjectInTrigger(const engine::GameObject& checkObject) const;
    void InvokeExitTrigger() { ExitTrigger.Raise(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    // The object layers this trigger reacts to.
    virtual engine::LayerMask CollisionLayers() const { return engine::LayerBit(0); }
    // Runs once, when the component wakes.
    virtual void Init() {}
    virtual void OnEnter(engine::GameObject& triggeringObject);
    virtual void OnExit(engine::GameObject& triggeringObject);
    virtual void OnStay(engine::GameObject& gameObject);

    void Awake() override { Init(); }
    void FixedUpdate() override;

private:
    bool Accepts(const engine::GameObject& object) const;

    std::vector<engine::Ref<engine::GameObject>> objectsInTrigger_;
};

}  // namespace game
