#pragma once

namespace game {

// Flashes an object's renderers white for a hit.
class IHitFlash {
public:
    virtual ~IHitFlash() = default;
    virtual void HitFlash(float animTime) = 0;
};

}  // namespace game
