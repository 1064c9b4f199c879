#pragma once

namespace game {

// The short highlight of something the player's tool can break, when the player first comes
// near it.
class IBreakableFlash {
public:
    virtual ~IBreakableFlash() = default;
    virtual void BreakableFlash(float animTime) = 0;
};

}  // namespace game
