#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "objectives/Objective.h"

namespace game {

class IAnalyticsService;
class IInventory;
class UIManagerProvider;

// Repair a building: done once the building is assembled (claimed). Progress is read from the
// building and the inventory each time; nothing of its own is kept.
class AssembleObjective : public Objective {
public:
    engine::Ref<IRepairableBuilding> repairableBuildingBehaviour;
    std::vector<engine::Ref<IObjectiveFlash>> materialControllersToFlash;

    static void Describe(engine::Schema<AssembleObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructAssemble(IInventory& inventory, IAnalyticsService& analyticsService,
                           UIManagerProvider& uiManagerProvider);

    IRepairableBuilding* RepairableBuildingBehaviour() const {
        return repairableBuildingBehaviour.Get();
    }
    // Per requirement: what is still missing counting the held and the placed amounts,
    // negative when more is held; ticked once covered.
    std::vector<ObjectiveResourcePack> GetObjectiveRequirements() override;
    void CompleteObjective() override;
    // The building flashes first, then every listed controller.
    void OnCameraPanned() override;

protected:
    void Update() override;

private:
    void AssemblyDone();
    void ReportPoints(int points);

    IInventory* inventory_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    engine::SubscriptionBag buildingEvents_;
};

}  // namespace game
