/*
 * Ties the completables on one object to the run's registry: Awake gathers them, OnEnable lists
 * the handler and subscribes to each, and OnDisable undoes both. A completion arriving in between
 * is saved under the GUID, and AutoComplete completes them all from outside.
 */
#include "nests/gameplay/ZombieNestCompletableHandler.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "ui/popups/ICompletable.h"

namespace game {

void ZombieNestCompletableHandler::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ZombieNestCompletableHandler::Construct);
}

void ZombieNestCompletableHandler::Construct(IZombieNestsGameplayServices& gameplay) {
    registry_ = &gameplay.CompletableHandlersRegistry();
}

void ZombieNestCompletableHandler::Awake() {
    completables_ = gameObject()->GetComponents<ICompletable>();
    if (guid.empty()) {
        engine::log::Error("[ZombieNestCompletableHandler] " + gameObject()->Name() +
                           " has no GUID: its completion is not kept");
    }
}

void ZombieNestCompletableHandler::OnEnable() {
    if (registry_ == nullptr) {
        return;
    }
    registry_->RegisterCompletableHandler(this);
    for (ICompletable* completable : completables_) {
        completions_.emplace_back(completable->OnComplete(), [this] { HandleCompletion(); });
    }
}

void ZombieNestCompletableHandler::OnDisable() {
    // Dropped on each disable, since OnEnable adds a fresh set; kept ones would handle a
    // completion twice after re-enabling.
    completions_.clear();
    if (registry_ != nullptr) {
        registry_->UnregisterCompletableHandler(this);
    }
}

void ZombieNestCompletableHandler::AutoComplete() {
    for (ICompletable* completable : completables_) {
        completable->Complete();
    }
}

void ZombieNestCompletableHandler::HandleCompletion() {
    // The registry needs no null check: subscriptions exist only after OnEnable found one.
    if (!guid.empty()) {
        registry_->SaveCompletion(guid);
    }
}

}  // namespace game
