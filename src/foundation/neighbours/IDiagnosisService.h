#pragma once

#include <string_view>

namespace game {

// A named timing scope; closing it (destruction) ends the timed work.
class DiagnosisBlock {
public:
    DiagnosisBlock() = default;
};

// Named timing scopes around loading steps.
class IDiagnosisService {
public:
    virtual ~IDiagnosisService() = default;
    virtual DiagnosisBlock Start(std::string_view sampleName) = 0;
    virtual void TrackLoadingTime() = 0;
    virtual void StopTracking() = 0;
};

}  // namespace game
