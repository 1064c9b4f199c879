#pragma once

#include <string>

#include "engine/format/TimeSpan.h"

namespace game {

// One named timing sample of the diagnosis overlay.
class IDiagnosisInfo {
public:
    virtual ~IDiagnosisInfo() = default;
    virtual const std::string& SampleName() const = 0;
    virtual engine::TimeSpan ElapsedTime() const = 0;
    virtual void SetElapsedTime(engine::TimeSpan elapsed) = 0;
};

}  // namespace game
