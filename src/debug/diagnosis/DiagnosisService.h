#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/debug/IDiagnosisService.h"

namespace game {

// Diagnosis is off in this game: every scope is the empty block, tracking does nothing and the
// load time reads zero, so boot pays nothing for the scopes it opens.
class DiagnosisService : public IDiagnosisService {
public:
    using Contracts = engine::Contracts<IDiagnosisService>;

    DiagnosisBlock Start(std::string_view) override { return DiagnosisBlock::Empty(); }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return engine::TimeSpan::Zero(); }
};

}  // namespace game
