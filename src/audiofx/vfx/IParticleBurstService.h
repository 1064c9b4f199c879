#pragma once

#include <memory>
#include <string>

#include "audiofx/vfx/ParticleBurstBuilder.h"

namespace game {

// Bursts of sprite particles from a point into a target, counted per arrival. The returned
// builder adjusts the burst in the same frame; it starts on the next one.
class IParticleBurstService {
public:
    virtual ~IParticleBurstService() = default;
    // The instance comes from the pool in the background.
    virtual ParticleBurstBuilder Play(const engine::Vector3& from, const engine::Vector3& to,
                                      std::shared_ptr<const engine::Sprite> sprite) = 0;
    // With the sprite of the resource's configuration.
    virtual ParticleBurstBuilder Play(const engine::Vector3& from, const engine::Vector3& to,
                                      const std::string& resourceKey) = 0;
};

// A burst shown by an instance the caller owns.
class IParticleBurstCoreService {
public:
    virtual ~IParticleBurstCoreService() = default;
    virtual ParticleBurstBuilder Play(ParticleBurst& instance, const engine::Vector3& from,
                                      const engine::Vector3& to,
                                      std::shared_ptr<const engine::Sprite> sprite) = 0;
};

}  // namespace game
