/*
 * Finds the living enemies near the player and either counts them or picks one at random. Both
 * public methods start from EnemiesAroundPlayer, which scans the registry on each call, so they
 * share one idea of who is near.
 */
#include "player/core/PlayerCoreCombatService.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerProviderService.h"

namespace game {

PlayerCoreCombatService::PlayerCoreCombatService(IEnemyRegistry& enemyRegistry,
                                                 IPlayerProviderService& playerProvider)
    : enemyRegistry_(enemyRegistry), playerProvider_(playerProvider) {}

// Without a player the list is empty, which gives the callers their 0 and null. The pointers are
// borrowed, not owned.
std::vector<IDamageable*> PlayerCoreCombatService::EnemiesAroundPlayer() {
    PlayerBehaviour* player = playerProvider_.GetPlayer();
    if (player == nullptr) {
        return {};
    }
    const engine::Vector3 center = player->transform()->Position();
    std::vector<IDamageable*> around;
    for (IDamageable* enemy : enemyRegistry_.Enemies()) {
        const engine::Transform* at = enemy != nullptr ? enemy->GetTransform() : nullptr;
        // The order matters: a non-null transform proves the enemy is non-null too, so Alive() can
        // be called.
        if (at != nullptr && enemy->Alive() &&
            engine::Vector3::Distance(at->Position(), center) <= kAroundRadius) {
            around.push_back(enemy);
        }
    }
    return around;
}

int PlayerCoreCombatService::GetEnemiesAroundPlayerCount() {
    return static_cast<int>(EnemiesAroundPlayer().size());
}

IDamageable* PlayerCoreCombatService::GetRandomEnemyAroundPlayer(
    std::span<IDamageable* const> except) {
    std::vector<IDamageable*> candidates = EnemiesAroundPlayer();
    // Listed enemies that are not nearby, and null entries, simply match nothing.
    std::erase_if(candidates, [except](IDamageable* enemy) {
        return std::find(except.begin(), except.end(), enemy) != except.end();
    });
    // This check must precede the draw, because an empty list has no valid index.
    if (candidates.empty()) {
        return nullptr;
    }
    const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)];
}

}  // namespace game
