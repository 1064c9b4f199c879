/*
 * Holds one sample in memory: the name is set at construction and has no setter, so it can serve
 * as a map key, while the time can be overwritten to add up repeats.
 */
#pragma once

#include <string>
#include <utility>

#include "debug/diagnosis/IDiagnosisInfo.h"

namespace game {

class DiagnosisInfo final : public IDiagnosisInfo {
public:
    DiagnosisInfo(std::string sampleName, engine::TimeSpan elapsedTime)
        : sampleName_(std::move(sampleName)), elapsedTime_(elapsedTime) {}

    const std::string& SampleName() const override { return sampleName_; }
    engine::TimeSpan ElapsedTime() const override { return elapsedTime_; }
    void SetElapsedTime(engine::TimeSpan elapsed) override { elapsedTime_ = elapsed; }

private:
    std::string sampleName_;
    engine::TimeSpan elapsedTime_;
};

}  // namespace game
