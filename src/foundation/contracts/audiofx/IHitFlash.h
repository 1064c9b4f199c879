#pragma once

namespace game {

// Flashes an object's renderers for a hit: white for a hit that lands, in the failed style for
// one the object refuses.
class IHitFlash {
public:
    virtual ~IHitFlash() = default;
    virtual void HitFlash(float animTime) = 0;
    virtual void HitFailFlash(float animTime) = 0;
};

}  // namespace game
