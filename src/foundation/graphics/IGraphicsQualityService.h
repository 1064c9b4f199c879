#pragma once

#include "foundation/contracts/config/FramerateTypeId.h"
#include "foundation/contracts/persistence/QualityTypeId.h"

namespace game {

// The engine's target frame rate and quality level, chosen at boot and by the player.
class IGraphicsQualityService {
public:
    virtual ~IGraphicsQualityService() = default;

    // Set once by Initialize on a listed weak graphics device.
    virtual bool IsWeakCPU() const = 0;
    virtual FramerateTypeId Framerate() const = 0;
    virtual QualityTypeId Quality() const = 0;
    virtual void Initialize() = 0;
    // Into the settings record (not saved here) and the engine.
    virtual void SetQuality(QualityTypeId qualityTypeId) = 0;
    // Unknown is logged and taken as Max; the settings record is saved.
    virtual void SetTargetFramerate(FramerateTypeId framerateTypeId) = 0;
    // Frames per second of Low, Mid or Max; any other kind throws std::out_of_range.
    virtual int GetFramerate(FramerateTypeId framerateTypeId) const = 0;
};

}  // namespace game
