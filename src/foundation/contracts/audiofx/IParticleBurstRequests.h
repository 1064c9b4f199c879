#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace game {

// A burst of a resource's icons from a point into a target, as a lower layer asks for it.
struct ParticleBurstRequest {
    engine::Vector3 from;
    engine::Vector3 to;
    std::string resourceKey;  // the icon of this resource flies
    int amount = 1;
    float holdDuration = 0.15F;  // seconds the icons hang before they fly
    engine::Vector3 shapeScale = engine::Vector3::one;
    // Both 0: the burst keeps its own start speed.
    float minStartSpeed = 0.0F;
    float maxStartSpeed = 0.0F;
    // Top flying speed in world units per second; 0 keeps the burst's own.
    float speed = 0.0F;
    std::function<void()> onImpact;  // once per arriving icon
};

class IParticleBurstRequests {
public:
    virtual ~IParticleBurstRequests() = default;
    virtual void Request(ParticleBurstRequest request) = 0;
};

}  // namespace game
