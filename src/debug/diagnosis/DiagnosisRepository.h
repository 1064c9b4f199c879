/*
 * Owns the samples and both events and lends them out by reference, so it must outlive its
 * readers. The map is sorted by name, which makes iteration follow the names and not the order of
 * registration.
 */
#pragma once

#include "debug/diagnosis/IDiagnosisRepository.h"
#include "engine/di/Declarations.h"

namespace game {

class DiagnosisRepository final : public IDiagnosisRepository {
public:
    using Contracts = engine::Contracts<IDiagnosisRepository>;

    void Register(std::shared_ptr<IDiagnosisInfo> diagnosisInfo) override;
    void Remove(const IDiagnosisInfo& diagnosisInfo) override;
    const Samples& GetDiagnosisInfo() const override { return diagnosisInfo_; }
    engine::Event<const IDiagnosisInfo&>& OnDiagnosisAdded() override { return onAdded_; }
    engine::Event<const IDiagnosisInfo&>& OnDiagnosisUpdated() override { return onUpdated_; }

private:
    Samples diagnosisInfo_;
    engine::Event<const IDiagnosisInfo&> onAdded_;
    engine::Event<const IDiagnosisInfo&> onUpdated_;
};

}  // namespace game
