#pragma once

#include "engine/math/Vector3.h"

namespace game {

// A pooled health drop as the items factory sets it up; the economy subsystem implements it.
class IHealthLootDrop {
public:
    virtual ~IHealthLootDrop() = default;
    // Marks it on the map and throws it; it never takes an override force.
    virtual void SetupHealth(const engine::Vector3& position) = 0;
};

}  // namespace game
