#pragma once

namespace game {

class Destructable;

// The harvest tool the player carries, as blasts that may break resources read it.
class IPlayerHarvestTool {
public:
    virtual ~IPlayerHarvestTool() = default;
    // The tool's level is at least the target's.
    virtual bool CanAttackTarget(const Destructable& target) const = 0;
    // The damage of the tool at its current upgrade level.
    virtual float OriginalDamage() const = 0;
};

}  // namespace game
