/*
 * Empties one resource from the inventory when a chosen objective completes. The component needs
 * both its injected services and to be enabled before it can listen, and these may come in either
 * order, so Construct and OnEnable work together to subscribe once both hold. From then on the
 * handler filters completions by id.
 */
#include "objectives/kinds/RemoveResourceAfterObjectiveCompleted.h"

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/items/IInventory.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/Resource.h"

namespace game {

void RemoveResourceAfterObjectiveCompleted::Describe(
    engine::Schema<RemoveResourceAfterObjectiveCompleted>& s) {
    s.Field("objectiveId", &RemoveResourceAfterObjectiveCompleted::objectiveId);
    s.Field("resourceConfig", &RemoveResourceAfterObjectiveCompleted::resourceConfig);
}

void RemoveResourceAfterObjectiveCompleted::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RemoveResourceAfterObjectiveCompleted::Construct);
}

void RemoveResourceAfterObjectiveCompleted::Construct(IObjectiveSystem& objectiveSystem,
                                                      IInventory& inventory) {
    objectiveSystem_ = &objectiveSystem;
    // Stored before any subscription is made, because the handler uses the inventory without
    // checking it.
    inventory_ = &inventory;
    // If the component was enabled before injection, its own OnEnable returned early with no
    // system; this call makes up for it.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void RemoveResourceAfterObjectiveCompleted::OnEnable() {
    if (objectiveSystem_ == nullptr) {
        return;
    }
    completed_ =
        engine::ScopedSubscription(objectiveSystem_->OnObjectiveCompleted(),
                                   [this](Objective& objective) { ObjectiveCompleted(objective); });
}

void RemoveResourceAfterObjectiveCompleted::OnDisable() {
    completed_.Reset();
}

void RemoveResourceAfterObjectiveCompleted::ObjectiveCompleted(const Objective& objective) {
    // The event is raised for other objectives as well, so those are dropped by id.
    if (objective.Id() != objectiveId) {
        return;
    }
    const ResourceBaseConfig* resource = resourceConfig.Get();
    if (resource == nullptr) {
        engine::log::Error(gameObject()->Name() + ": no resource to remove after the objective " +
                           objectiveId);
        return;
    }
    Resource* held = inventory_->GetResource(resource->key);
    // The resource may be missing from the inventory or already at zero; either way there is
    // nothing to spend.
    if (held != nullptr && held->Amount() > 0) {
        // The amount is read at this moment: with 7 held, 7 are spent, however they were gained.
        held->TrySpend(held->Amount(), "objective");
    }
}

}  // namespace game
