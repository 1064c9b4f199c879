#pragma once

namespace game {

// An actor's level-based numbers.
class IActorStats {
public:
    virtual ~IActorStats() = default;
    // The damage of one attack with the ability's multiplier.
    virtual int GetDamage(float multiplier) = 0;
    // Sets the level and gives full health for it.
    virtual void SetLevel(int newLevel) = 0;
    virtual int Level() const = 0;
};

}  // namespace game
