#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "player/core/IPlayerCoreCombatService.h"

namespace game {

class IEnemyRegistry;
class IPlayerProviderService;

// Counts and picks the living enemies near the current player.
class PlayerCoreCombatService final : public IPlayerCoreCombatService {
public:
    static constexpr float kAroundRadius = 10.0F;

    using Deps = engine::Deps<IEnemyRegistry, IPlayerProviderService>;
    using Contracts = engine::Contracts<IPlayerCoreCombatService>;

    PlayerCoreCombatService(IEnemyRegistry& enemyRegistry, IPlayerProviderService& playerProvider);

    int GetEnemiesAroundPlayerCount() override;
    IDamageable* GetRandomEnemyAroundPlayer(std::span<IDamageable* const> except) override;

private:
    // In registry order; empty without a player.
    std::vector<IDamageable*> EnemiesAroundPlayer();

    IEnemyRegistry& enemyRegistry_;
    IPlayerProviderService& playerProvider_;
};

}  // namespace game
