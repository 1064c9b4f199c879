#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/graphics/IGraphicsQualityService.h"

namespace game {

class SettingsSaveData;

// Recognises weak graphics hardware by the device name and lowers the quality level on
// devices with little memory. The frame-rate choice is stored as frames per second.
class GraphicsQualityService final : public IGraphicsQualityService {
public:
    using Deps = engine::Deps<ISaveDataService, IDiagnosisService>;
    using Contracts = engine::Contracts<IGraphicsQualityService>;

    GraphicsQualityService(ISaveDataService& saveDataService, IDiagnosisService& diagnosisService);

    bool IsWeakCPU() const override { return isWeakCPU_; }
    FramerateTypeId Framerate() const override { return framerate_; }
    QualityTypeId Quality() const override { return quality_; }
    void Initialize() override;
    void SetQuality(QualityTypeId qualityTypeId) override;
    void SetTargetFramerate(FramerateTypeId framerateTypeId) override;
    int GetFramerate(FramerateTypeId framerateTypeId) const override;

private:
    std::shared_ptr<SettingsSaveData> Settings();
    void LoadFramerate();
    void ApplyFramerate(int framesPerSecond, FramerateTypeId framerate);

    ISaveDataService& saveDataService_;
    IDiagnosisService& diagnosisService_;
    bool isWeakCPU_ = false;
    FramerateTypeId framerate_ = FramerateTypeId::Unknown;
    QualityTypeId quality_ = QualityTypeId::Default;
};

}  // namespace game
