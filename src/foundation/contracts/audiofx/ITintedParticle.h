#pragma once

#include "engine/math/Color.h"

namespace game {

// A placed particle effect that plays tinted in one colour (an upgrade's burst in the item's
// quality colour).
class ITintedParticle {
public:
    virtual ~ITintedParticle() = default;
    virtual void Play(const engine::Color& color) = 0;
};

}  // namespace game
