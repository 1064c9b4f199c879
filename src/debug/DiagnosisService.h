#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/debug/IDiagnosisService.h"

namespace game {

// Diagnosis is off in this game: scopes are empty and tracking does nothing.
class DiagnosisService : public IDiagnosisService {
public:
    using Contracts = engine::Contracts<IDiagnosisService>;

    DiagnosisBlock Start(std::string_view) override { return {}; }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
};

}  // namespace game
