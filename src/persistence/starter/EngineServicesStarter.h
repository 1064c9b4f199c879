#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "persistence/starter/IEngineServicesStarter.h"
#include "persistence/starter/IOnlineServices.h"

namespace game {

// Starts the vendor's online services in the "production" environment, timed as one
// diagnosis scope.
class EngineServicesStarter final : public IEngineServicesStarter {
public:
    using Deps = engine::Deps<IDiagnosisService, IOnlineServices>;
    using Contracts = engine::Contracts<IEngineServicesStarter>;

    EngineServicesStarter(IDiagnosisService& diagnosisService, IOnlineServices& onlineServices)
        : diagnosisService_(diagnosisService), onlineServices_(onlineServices) {}

    engine::Task<void> Initialize() override;

private:
    IDiagnosisService& diagnosisService_;
    IOnlineServices& onlineServices_;
};

}  // namespace game
