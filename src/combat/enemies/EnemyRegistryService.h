/*
 * Holds the enemy list beside two events, one raised for each new entry and one for each
 * Unregister call. Enemies() exposes the list itself, while GetBossEnemies builds a fresh vector.
 * Clear is silent, so a listener that keeps its own tally is not told.
 */
#pragma once

#include <vector>

#include "combat/enemies/IEnemyRegistryService.h"
#include "engine/di/Declarations.h"

namespace game {

// The list of enemies active in the scene, with an event when one joins or leaves.
class EnemyRegistryService final : public IEnemyRegistryService {
public:
    using Contracts = engine::Contracts<IEnemyRegistryService>;

    // Register and Unregister can invalidate iterators into this list, so a loop that may trigger
    // either needs a copy.
    const std::vector<engine::Ref<ActorEnemy>>& Enemies() const override { return enemies_; }
    bool HasAnyEnemy() const override;
    bool IsAnyBossAlive() const override;
    std::vector<ActorEnemy*> GetBossEnemies() const override;
    ActorEnemy* GetClosestEnemyTo(const engine::Vector3& position,
                                  std::span<ActorEnemy* const> except) const override;
    int GetAliveEnemyCount() const override;
    void Register(ActorEnemy& enemy) override;
    void Unregister(ActorEnemy& enemy) override;
    void Clear() override { enemies_.clear(); }
    engine::Event<ActorEnemy&>& OnEnemyRegistered() override { return registered_; }
    engine::Event<ActorEnemy&>& OnEnemyUnregistered() override { return unregistered_; }

private:
    std::vector<engine::Ref<ActorEnemy>> enemies_;
    engine::Event<ActorEnemy&> registered_;
    engine::Event<ActorEnemy&> unregistered_;
};

}  // namespace game
