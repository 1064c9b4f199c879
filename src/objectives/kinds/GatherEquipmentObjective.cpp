/*
 * Compares the inventory with the wanted equipment whenever an item is added, the displayed
 * objective changes or the objective starts. All three lead to Check, which acts only while this
 * is the current objective, so items picked up earlier are counted once its turn comes.
 */
#include "objectives/kinds/GatherEquipmentObjective.h"

#include <algorithm>

#include "engine/di/Instantiator.h"
#include "foundation/contracts/items/IInventory.h"
#include "objectives/IObjectiveSystem.h"
#include "persistence/records/ItemRecords.h"

namespace game {

void GatherEquipmentObjective::Describe(engine::Schema<GatherEquipmentObjective>& s) {
    s.Base<Objective>();
    s.Field("equipmentConfig", &GatherEquipmentObjective::equipmentConfig);
    s.Field("targetAmount", &GatherEquipmentObjective::targetAmount);
}

void GatherEquipmentObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GatherEquipmentObjective::ConstructGather);
}

void GatherEquipmentObjective::ConstructGather(IInventory& inventory) {
    inventory_ = &inventory;
    // Nothing in the world to point at: waypoint and pan go to the objective's own place.
    SetFollowTarget(transform());
}

void GatherEquipmentObjective::OnEnable() {
    // Clearing first keeps a repeated enable from subscribing twice.
    listeners_.Clear();
    if (inventory_ == nullptr || ObjectiveSystem() == nullptr) {
        return;
    }
    listeners_.Add(inventory_->OnAddItem(), [this](Equipment&) { Check(); });
    listeners_.Add(ObjectiveSystem()->OnDisplayObjectiveChanged(), [this] { Check(); });
}

void GatherEquipmentObjective::OnDisable() {
    listeners_.Clear();
}

void GatherEquipmentObjective::StartObjective() {
    Check();
    Objective::StartObjective();
}

void GatherEquipmentObjective::Check() {
    IObjectiveSystem* system = ObjectiveSystem();
    const EquipmentConfig* config = equipmentConfig.Get();
    if (system == nullptr || system->GetCurrentObjective() != this || config == nullptr) {
        return;
    }
    // May complete the objective by itself; the Completed test further down then prevents a second
    // completion, while progress is still reported.
    CompleteWithFallbackObjective();
    auto& items = inventory_->Items();
    const auto found = std::find_if(items.begin(), items.end(), [config](const Equipment& item) {
        return item.configId == config->Id;
    });
    if (found == items.end()) {
        return;
    }
    const int count = found->Count();
    // An entry that counts zero is treated like a missing one: the points stay as they were and no
    // progress is sent.
    if (count == 0) {
        return;
    }
    pointsCollected = count;
    system->OnProgressUpdated(*this);
    if (!Completed() && count >= targetAmount) {
        CompleteObjective();
    }
}

}  // namespace game
