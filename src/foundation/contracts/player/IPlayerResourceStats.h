#pragma once

namespace game {

// The two player stats that breaking resources reads, each a chance in [0, 1]; the player's
// stats implement it.
class IPlayerResourceStats {
public:
    virtual ~IPlayerResourceStats() = default;
    // That a hit on a resource is critical and doubled.
    virtual float DoubleResourceDamageChance() const = 0;
    // That a loot entry drops one more.
    virtual float ExtraResourcesChance() const = 0;
};

}  // namespace game
