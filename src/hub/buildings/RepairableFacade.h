#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableRegistryService.h"

namespace game {

class ISaveDataService;
class ISceneService;

class RepairableFacade final : public IRepairableFacade {
public:
    using Deps = engine::Deps<ISaveDataService, ISceneService>;
    using Contracts = engine::Contracts<IRepairableFacade>;

    RepairableFacade(ISaveDataService& saveDataService, ISceneService& scenes);

    IRepairableRegistryService& Registry() override { return registry_; }
    bool IsAssembledOnAnyMap(RepairableBuildingType type) override;
    bool IsAssembledOnAnyMap(const std::string& buildingGuid) override;

private:
    ISaveDataService& saveDataService_;
    RepairableRegistryService registry_;
};

}  // namespace game
