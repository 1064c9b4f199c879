#pragma once

#include "engine/di/Injectable.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "hub/maps/MapRequirementsPoint.h"

namespace game {

class RepairableBuildingBehaviour;
struct ResourcePack;

// A repairable building on the hub map: what is placed of each required resource, or the
// running repair.
class MapInterestPointRepairableBuilding final : public MapRequirementsPoint,
                                                 public engine::IInjectable {
public:
    static void Describe(engine::Schema<MapInterestPointRepairableBuilding>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiFactory& uiFactory) { UseFactory(uiFactory); }

    void Setup(RepairableBuildingBehaviour& building);
    engine::Task<void> DisplayRequirements();

private:
    engine::Ref<RepairableBuildingBehaviour> repairableBuilding_;
};

}  // namespace game
