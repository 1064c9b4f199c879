#pragma once

#include "engine/math/Vector3.h"

namespace game {

class IDamageable;

// Noise: every living enemy of another team within `range` of the pivot (the edge included)
// takes the owner as its target, unless an earlier alert already gave it one.
class IAlertService {
public:
    virtual ~IAlertService() = default;
    virtual void Alert(IDamageable& owner, const engine::Vector3& pivot, float range) = 0;
};

}  // namespace game
