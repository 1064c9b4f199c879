/*
 * Joins two contracts in one object: questions about saved repairs go to the save service, and
 * registration goes to a registry the facade builds and owns itself. Callers of either interface
 * therefore share the same registry.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IRepairableRegistry.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableRegistryService.h"

namespace game {

class ISaveDataService;
class ISceneService;

class RepairableFacade final : public IRepairableFacade, public IRepairableRegistry {
public:
    using Deps = engine::Deps<ISaveDataService, ISceneService>;
    using Contracts = engine::Contracts<IRepairableFacade, IRepairableRegistry>;

    RepairableFacade(ISaveDataService& saveDataService, ISceneService& scenes);

    // The reference points at a member, so it is valid only as long as the facade lives.
    IRepairableRegistryService& Registry() override { return registry_; }
    bool IsAssembledOnAnyMap(RepairableBuildingType type) override;
    bool IsAssembledOnAnyMap(const std::string& buildingGuid) override;
    std::vector<RegisteredRepairable> RegisteredRepairables() const override;

private:
    ISaveDataService& saveDataService_;
    RepairableRegistryService registry_;
};

}  // namespace game
