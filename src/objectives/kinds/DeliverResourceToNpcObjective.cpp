/*
 * Hands over a resource to an NPC as one all-or-nothing step. Injection stores the inventory and
 * takes the follow target and flash component from the NPC; a later CompleteObjective call checks
 * the held amount, reports the single point, runs the base completion and only then spends.
 */
#include "objectives/kinds/DeliverResourceToNpcObjective.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/items/IInventory.h"
#include "objectives/IObjectiveSystem.h"
#include "persistence/records/Resource.h"

namespace game {

void DeliverResourceToNpcObjective::Describe(engine::Schema<DeliverResourceToNpcObjective>& s) {
    s.Base<Objective>();
    s.Field("npc", &DeliverResourceToNpcObjective::npc);
    s.Field("resource", &DeliverResourceToNpcObjective::resource);
    s.Field("amount", &DeliverResourceToNpcObjective::amount);
}

void DeliverResourceToNpcObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DeliverResourceToNpcObjective::ConstructDeliverToNpc);
}

void DeliverResourceToNpcObjective::ConstructDeliverToNpc(IInventory& inventory) {
    inventory_ = &inventory;
    // Without an NPC there is no follow target or flash, yet completion still works, since it
    // depends on the inventory and the resource alone.
    if (engine::GameObject* target = npc.Get()) {
        SetFollowTarget(target->transform());
        npcMaterialController_ = target->GetComponent<IObjectiveFlash>();
    }
}

void DeliverResourceToNpcObjective::StartObjective() {
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    Objective::StartObjective();
}

void DeliverResourceToNpcObjective::OnCameraPanned() {
    if (IObjectiveFlash* flash = npcMaterialController_.Get()) {
        flash->ObjectiveFlash();
    }
}

// Paid in full or not at all: a completion the player cannot pay for leaves it current.
void DeliverResourceToNpcObjective::CompleteObjective() {
    const ResourceConfig* config = resource.Get();
    Resource* held =
        inventory_ != nullptr && config != nullptr ? inventory_->GetResource(config->key) : nullptr;
    // An amount below 1 is checked as 1, so the default of 0 still asks whether one unit is
    // affordable.
    if (held == nullptr || !held->CanAfford(amount < 1 ? 1 : amount)) {
        return;
    }
    pointsCollected = 1;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    Objective::CompleteObjective();
    // The base call may leave the objective incomplete; testing Completed afterwards means such an
    // attempt costs the player nothing.
    if (Completed()) {
        held->TrySpend(amount, "repair");
    }
}

}  // namespace game
