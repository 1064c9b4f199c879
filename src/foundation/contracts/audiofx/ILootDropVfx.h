#pragma once

#include "engine/math/Vector3.h"

namespace game {

// The scene's loot pick-up puff, taken from its effect pool.
class ILootDropVfx {
public:
    virtual ~ILootDropVfx() = default;
    // Nothing plays (logged once) when the scene's effect pool holds no such puff.
    virtual void PlayAt(const engine::Vector3& position) = 0;
};

}  // namespace game
