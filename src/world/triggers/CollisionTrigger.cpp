/*
 * Filters physics callbacks by layer, keeps the list of objects inside and raises the matching
 * event. The physics handlers pass an accepted object to the overridable OnEnter, OnStay and
 * OnExit; the first and last also maintain the list, which FixedUpdate prunes.
 */
#include "world/triggers/CollisionTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace game {

// An object has one layer, so one shared bit is enough; with the default mask only layer 0 passes.
bool CollisionTrigger::Accepts(const engine::GameObject& object) const {
    return (CollisionLayers() & engine::LayerBit(object.Layer())) != 0;
}

bool CollisionTrigger::GameObjectInTrigger(const engine::GameObject& checkObject) const {
    return std::any_of(objectsInTrigger_.begin(), objectsInTrigger_.end(),
                       [&](const engine::Ref<engine::GameObject>& listed) {
                           return listed.Get() == &checkObject;
                       });
}

void CollisionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (Accepts(*other.gameObject())) {
        OnEnter(*other.gameObject());
    }
}

void CollisionTrigger::OnTriggerStay(engine::Collider& other) {
    if (Accepts(*other.gameObject())) {
        OnStay(*other.gameObject());
    }
}

void CollisionTrigger::OnTriggerExit(engine::Collider& other) {
    if (Accepts(*other.gameObject())) {
        OnExit(*other.gameObject());
    }
}

void CollisionTrigger::OnEnter(engine::GameObject& triggeringObject) {
    // A repeated enter is not listed twice, yet the event is still raised.
    if (!GameObjectInTrigger(triggeringObject)) {
        objectsInTrigger_.emplace_back(&triggeringObject);
    }
    EnterTrigger.Raise();
}

void CollisionTrigger::OnExit(engine::GameObject& triggeringObject) {
    // Removed before the event, so its handlers no longer find the object listed.
    std::erase_if(objectsInTrigger_, [&](const engine::Ref<engine::GameObject>& listed) {
        return listed.Get() == &triggeringObject;
    });
    ExitTrigger.Raise();
}

void CollisionTrigger::OnStay(engine::GameObject&) {
    StayInTrigger.Raise();
}

void CollisionTrigger::FixedUpdate() {
    std::erase_if(objectsInTrigger_, [](const engine::Ref<engine::GameObject>& listed) {
        // Get() can be null for an object that is gone, so that test must precede
        // ActiveInHierarchy.
        const engine::GameObject* object = listed.Get();
        return object == nullptr || !object->ActiveInHierarchy();
    });
}

}  // namespace game
