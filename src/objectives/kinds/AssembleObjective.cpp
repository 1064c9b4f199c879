/*
 * Completes an objective once its building is assembled, and supplies what the panel and camera
 * need until then. The building's event and the check in Update both lead to AssemblyDone, which
 * reports the progress and then either completes the objective or, if it is already completed, has
 * the panel play its refresh. Requirements are computed anew on each request from the inventory
 * and the items already placed. Completion also sends the building's required items to analytics.
 */
#include "objectives/kinds/AssembleObjective.h"

#include "config/records/ResourceConfigs.h"
#include "config/records/ResourcePack.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "persistence/records/Resource.h"

namespace game {

void AssembleObjective::Describe(engine::Schema<AssembleObjective>& s) {
    s.Base<Objective>();
    s.Field("repairableBuildingBehaviour", &AssembleObjective::repairableBuildingBehaviour);
    s.Field("materialControllersToFlash", &AssembleObjective::materialControllersToFlash);
}

void AssembleObjective::InjectFrom(engine::IInstantiator& instantiator) {
    // The base is injected first because ConstructAssemble may complete the objective on the spot.
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AssembleObjective::ConstructAssemble);
}

void AssembleObjective::ConstructAssemble(IInventory& inventory,
                                          IAnalyticsService& analyticsService,
                                          UIManagerProvider& uiManagerProvider) {
    inventory_ = &inventory;
    analyticsService_ = &analyticsService;
    uiManagerProvider_ = &uiManagerProvider;
    // Cleared before subscribing, so that a repeated injection does not leave two handlers on the
    // same event. The handlers capture this and must not outlive the objective.
    buildingEvents_.Clear();
    IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    if (building == nullptr) {
        // Nothing can ever be repaired here; the story must not stop at it.
        engine::log::Error(gameObject()->Name() +
                           ": AssembleObjective: Repairable building is null");
        CompleteObjective();
        return;
    }
    SetFollowTarget(building->BuildingTransform());
    buildingEvents_.Add(building->AssembleCompleted(), [this] { AssemblyDone(); });
    buildingEvents_.Add(building->Initialized(), [this] {
        if (IObjectiveSystem* system = ObjectiveSystem()) {
            system->OnProgressUpdated(*this);
        }
    });
}

// Catches a building whose assembly raised no event here, such as one finished before the
// subscription. It acts only while this objective is the current one; the event handler has no
// such condition.
void AssembleObjective::Update() {
    IObjectiveSystem* system = ObjectiveSystem();
    const IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    if (system != nullptr && system->GetCurrentObjective() == this && building != nullptr &&
        building->IsAssembled()) {
        AssemblyDone();
    }
}

void AssembleObjective::ReportPoints(int points) {
    // Stored before the system is told, so that whoever reads the points during the update sees
    // the new value.
    pointsCollected = points;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

void AssembleObjective::AssemblyDone() {
    ReportPoints(1);
    // An objective can be completed before its building is finished. Completing it again would be
    // wrong then, so only the panel's refresh is started, and a missing manager or panel skips
    // that.
    if (!Completed()) {
        CompleteObjective();
        return;
    }
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    if (auto* panel = ui != nullptr ? ui->GetDialog<ObjectiveDialog>() : nullptr) {
        panel->PlayRefreshObjectiveAnimation(true);
    }
}

std::vector<ObjectiveResourcePack> AssembleObjective::GetObjectiveRequirements() {
    std::vector<ObjectiveResourcePack> requirements;
    const IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    if (building == nullptr) {
        return requirements;
    }
    for (const ResourcePack& required : building->RequiredItems()) {
        const ResourceBaseConfig* resource = required.resource.Get();
        const std::string key = resource != nullptr ? resource->key : std::string();
        const Resource* held = inventory_ != nullptr ? inventory_->GetResource(key) : nullptr;
        // Items in the inventory and items already placed in the building both count. With 5
        // required, 2 held and 1 placed, have is 3, the entry's amount is 2 and there is no tick.
        // With 6 held, have is 7 and the amount is -2, so read the amount as missing only when
        // showTick is false.
        const int have = (held != nullptr ? held->Amount() : 0) + building->PlacedAmountOf(key);
        ObjectiveResourcePack entry;
        entry.pack = required;
        entry.pack.amount = required.amount - have;
        entry.showTick = have >= required.amount;
        requirements.push_back(std::move(entry));
    }
    return requirements;
}

void AssembleObjective::OnCameraPanned() {
    const IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    engine::Transform* place = building != nullptr ? building->BuildingTransform() : nullptr;
    // Only the first flash component found under the building is used; others have to be listed in
    // materialControllersToFlash.
    if (auto* flash = place != nullptr
                          ? place->gameObject()->GetComponentInChildren<IObjectiveFlash>()
                          : nullptr) {
        flash->ObjectiveFlash();
    }
    for (const auto& listed : materialControllersToFlash) {
        if (IObjectiveFlash* flash = listed.Get()) {
            flash->ObjectiveFlash();
        }
    }
}

void AssembleObjective::CompleteObjective() {
    Objective::CompleteObjective();
    const IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    // Checked after the base call, so nothing is sent unless the objective really ended up
    // completed. An objective without a building also stops here.
    if (!Completed() || building == nullptr || analyticsService_ == nullptr) {
        return;
    }
    std::vector<std::pair<std::string, int>> required;
    for (const ResourcePack& pack : building->RequiredItems()) {
        if (const ResourceBaseConfig* resource = pack.resource.Get()) {
            // Sends the full required amount, not what was still missing. Packs without a resource
            // are left out, whereas GetObjectiveRequirements keeps them under an empty key.
            required.emplace_back(resource->key, pack.amount);
        }
    }
    analyticsService_->SendObjectiveCompleted(gameObject()->Name(), required);
}

}  // namespace game
