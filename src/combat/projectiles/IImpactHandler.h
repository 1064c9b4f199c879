#pragma once

#include "combat/projectiles/HitInfo.h"

namespace game {

// A projectile part that reacts to each impact of its trajectory; all of them run for every
// impact, in the order they stand on the object, also after one has pooled the projectile.
class IImpactHandler {
public:
    virtual ~IImpactHandler() = default;
    virtual void OnImpact(HitInfo hitInfo) = 0;
};

}  // namespace game
