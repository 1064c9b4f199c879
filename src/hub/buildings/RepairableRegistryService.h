/*
 * Declares the registry of live repairable buildings, which stores plain pointers it does not own
 * and empties itself through a scene subscription.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "hub/buildings/IRepairableFacade.h"

namespace game {

class ISceneService;

class RepairableRegistryService final : public IRepairableRegistryService {
public:
    using Deps = engine::Deps<ISceneService>;
    using Contracts = engine::Contracts<IRepairableRegistryService>;

    explicit RepairableRegistryService(ISceneService& scenes);

    // Returns the live list, not a copy: registering or unregistering while iterating over it can
    // invalidate the iterators.
    const std::vector<RepairableBuildingBehaviour*>& RepairableBuildings() const override {
        return buildings_;
    }
    void RegisterRepairableBuilding(RepairableBuildingBehaviour& building) override;
    void UnregisterRepairableBuilding(RepairableBuildingBehaviour& building) override;
    RepairableBuildingBehaviour* Get(RepairableBuildingType type) const override;

private:
    std::vector<RepairableBuildingBehaviour*> buildings_;
    // Declared after the list so that it is destroyed first, and its callback cannot reach a list
    // already gone.
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
