/*
 * Links a building's assembly event to a flag in the current map's save data. The subscription
 * lives from enable to disable, so an assembly that finishes while the component is disabled is
 * not recorded.
 */
#include "objectives/kinds/CompleteMainObjectiveWhenBuildingDone.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/MapSaveData.h"

namespace game {

void CompleteMainObjectiveWhenBuildingDone::Describe(
    engine::Schema<CompleteMainObjectiveWhenBuildingDone>& s) {
    s.Field("repairableBuildingBehaviour",
            &CompleteMainObjectiveWhenBuildingDone::repairableBuildingBehaviour);
}

void CompleteMainObjectiveWhenBuildingDone::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CompleteMainObjectiveWhenBuildingDone::Construct);
}

void CompleteMainObjectiveWhenBuildingDone::Construct(ISaveDataService& saveDataService) {
    saveDataService_ = &saveDataService;
}

void CompleteMainObjectiveWhenBuildingDone::OnEnable() {
    if (!repairableBuildingBehaviour) {
        // The building found is written back to the field, so later enables reuse it.
        repairableBuildingBehaviour = GetComponent<IRepairableBuilding>();
    }
    IRepairableBuilding* building = repairableBuildingBehaviour.Get();
    if (building == nullptr) {
        return;
    }
    assembled_ = engine::ScopedSubscription(building->AssembleCompleted(), [this] {
        // The service is tested when the event fires, not when subscribing, so it makes no
        // difference whether injection or OnEnable comes first. The map record is also looked up
        // at that moment.
        if (saveDataService_ != nullptr) {
            saveDataService_->GetCurrentMapData().mainObjectiveCompleted = true;
        }
    });
}

void CompleteMainObjectiveWhenBuildingDone::OnDisable() {
    assembled_.Reset();
}

}  // namespace game
