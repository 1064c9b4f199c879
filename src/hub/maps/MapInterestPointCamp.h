#pragma once

#include "engine/di/Injectable.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "hub/maps/MapRequirementsPoint.h"

namespace game {

class CampBehaviour;
class IHarvestToolUpgrade;
class IInventory;

// The camp on the hub map: what the harvest tool's next level needs against what the
// inventory holds, or the running tool upgrade.
class MapInterestPointCamp final : public MapRequirementsPoint, public engine::IInjectable {
public:
    static void Describe(engine::Schema<MapInterestPointCamp>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiFactory& uiFactory, IHarvestToolUpgrade& harvestToolUpgrade,
                   IInventory& inventory);

    void Setup(CampBehaviour& camp);
    // Nothing at the tool's last level.
    engine::Task<void> DisplayNextLevelRequirement();

private:
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IInventory* inventory_ = nullptr;
};

}  // namespace game
