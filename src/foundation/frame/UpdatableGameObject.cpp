/*
 * Finds the updatables under its object on enable and adds them to the injected update service,
 * then searches again on disable to remove them. Construct has to run first: without the service
 * each step logs an error and does nothing.
 */
#include "foundation/frame/UpdatableGameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

IUpdateService* UpdatableGameObject::Service() const {
    if (updateService_ == nullptr) {
        engine::log::Error("UpdatableGameObject: " + Name() + " was not injected");
    }
    return updateService_;
}

// Bypasses the OnEnable search. The service keeps duplicates, so an updatable that the search also
// finds is ticked twice per frame.
void UpdatableGameObject::AddUpdate(IUpdatable* updatable) {
    if (IUpdateService* service = Service()) {
        service->Add(updatable);
    }
}

void UpdatableGameObject::OnEnable() {
    if (IUpdateService* service = Service()) {
        for (IUpdatable* updatable : gameObject()->GetComponentsInChildren<IUpdatable>()) {
            service->Add(updatable);
        }
    }
}

void UpdatableGameObject::OnDisable() {
    if (IUpdateService* service = Service()) {
        for (IUpdatable* updatable : gameObject()->GetComponentsInChildren<IUpdatable>()) {
            service->Remove(updatable);
        }
    }
}

}  // namespace game
