#pragma once

#include "engine/math/Vector3.h"

namespace game {

// A pooled power-up drop as the items factory sets it up; the economy subsystem implements it.
class IPowerupLootDrop {
public:
    virtual ~IPowerupLootDrop() = default;
    // Draws its kind, marks it on the map and throws it; it never takes an override force.
    virtual void SetupPowerup(const engine::Vector3& position) = 0;
};

}  // namespace game
