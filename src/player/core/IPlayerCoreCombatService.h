#pragma once

#include <span>

namespace game {

class IDamageable;

// The enemies around the player: living ones within 10 units, the edge included.
class IPlayerCoreCombatService {
public:
    virtual ~IPlayerCoreCombatService() = default;
    // 0 without a player.
    virtual int GetEnemiesAroundPlayerCount() = 0;
    // A uniformly chosen enemy around the player that is not listed; null when none is left.
    virtual IDamageable* GetRandomEnemyAroundPlayer(std::span<IDamageable* const> except) = 0;
};

}  // namespace game
