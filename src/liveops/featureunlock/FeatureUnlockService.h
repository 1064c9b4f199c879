/*
 * Declares the service that gates features on progress, published under both the service interface
 * and the narrower IFeatureUnlocks contract. It holds references to its five collaborators and no
 * state of its own, which is why both queries can be const.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "liveops/featureunlock/IFeatureUnlockService.h"

namespace game {

class ICheckpointService;
class IConfigsService;
class IObjectiveSystem;
class IRepairableFacade;
class IZonesFacade;

class FeatureUnlockService final : public IFeatureUnlockService {
public:
    using Deps = engine::Deps<IRepairableFacade, IObjectiveSystem, IConfigsService,
                              ICheckpointService, IZonesFacade>;
    using Contracts = engine::Contracts<IFeatureUnlockService, IFeatureUnlocks>;

    FeatureUnlockService(IRepairableFacade& repairables, IObjectiveSystem& objectives,
                         IConfigsService& configs, ICheckpointService& checkpoints,
                         IZonesFacade& zones);

    // Locked without a configuration; the first unmet requirement decides, in list order.
    bool IsUnlocked(FeatureTypeId feature) const override;
    bool IsRequirementMet(const FeatureUnlockRequirement& requirement) const override;

private:
    // Borrowed, not owned: the five collaborators must outlive this service.
    IRepairableFacade& repairables_;
    IObjectiveSystem& objectives_;
    IConfigsService& configs_;
    ICheckpointService& checkpoints_;
    IZonesFacade& zones_;
};

}  // namespace game
