/*
 * Ties an object's entry in the actor repository to its component's life: injection supplies the
 * repository, Awake registers and OnDestroy unregisters.
 */
#include "world/actors/UniqueId.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "world/actors/IActorRepositoryService.h"

namespace game {

void UniqueId::Describe(engine::Schema<UniqueId>& s) {
    s.Field("id", &UniqueId::id);
}

void UniqueId::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &UniqueId::Construct);
}

void UniqueId::Construct(IActorRepositoryService& repository) {
    repository_ = &repository;
}

// Both the id and the injection must be in place by now, since registration is not tried again
// later.
void UniqueId::Awake() {
    if (repository_ == nullptr) {
        engine::log::Error("UniqueId " + id + " was not injected; it is not registered");
        return;
    }
    repository_->Register(id, *gameObject());
}

void UniqueId::OnDestroy() {
    if (repository_ != nullptr) {
        // The object is passed along so that a refused duplicate cannot remove the first holder's
        // entry.
        repository_->Unregister(id, *gameObject());
    }
}

}  // namespace game
