/*
 * Holds non-owning pointers to the spawn points and announces arrivals and departures through two
 * events, so other services can keep their own lists in step.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "nests/run/IZombieNestEnemySpawnPoints.h"

namespace game {

// The run's enemy spawn points in registration order.
class ZombieNestEnemySpawnPointsRegistry final : public IZombieNestEnemySpawnPointsRegistry {
public:
    using Contracts = engine::Contracts<IZombieNestEnemySpawnPointsRegistry>;

    // A live reference: a change during a loop over it invalidates the loop, so copy it first if
    // points may come or go.
    const std::vector<IZombieNestEnemySpawnPoint*>& SpawnPoints() const override {
        return spawnPoints_;
    }
    void RegisterSpawnPoint(IZombieNestEnemySpawnPoint& point) override;
    void UnregisterSpawnPoint(IZombieNestEnemySpawnPoint& point) override;
    engine::Event<IZombieNestEnemySpawnPoint&>& OnSpawnPointRegistered() override {
        return registered_;
    }
    engine::Event<IZombieNestEnemySpawnPoint&>& OnSpawnPointUnregistered() override {
        return unregistered_;
    }

private:
    std::vector<IZombieNestEnemySpawnPoint*> spawnPoints_;
    engine::Event<IZombieNestEnemySpawnPoint&> registered_;
    engine::Event<IZombieNestEnemySpawnPoint&> unregistered_;
};

}  // namespace game
