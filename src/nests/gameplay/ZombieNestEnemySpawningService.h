#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Vector3.h"

namespace game {

class IConfigsService;
class IPlayerGameplayFacade;
class IZombieNestEnemySpawnPoint;
class IZombieNestEnemySpawnPointsRegistry;
class IZombieNestGameplayProgressService;

// Fires each spawn point once per scene, the first frame the built level has the player
// nearer than the balance's distance while the point is off screen. A point is marked fired
// by its spawner's GUID before its chance is rolled, so a failed roll uses it up and a second
// point with the same GUID never fires.
class ZombieNestEnemySpawningService final : public engine::ITickable, public engine::IDisposable {
public:
    using Deps =
        engine::Deps<IZombieNestGameplayProgressService, IZombieNestEnemySpawnPointsRegistry,
                     IPlayerGameplayFacade, IConfigsService>;
    using Contracts =
        engine::Contracts<ZombieNestEnemySpawningService, engine::ITickable, engine::IDisposable>;

    ZombieNestEnemySpawningService(IZombieNestGameplayProgressService& gameplayProgress,
                                   IZombieNestEnemySpawnPointsRegistry& spawnPointsRegistry,
                                   IPlayerGameplayFacade& playerGameplay,
                                   IConfigsService& configsService);

    void Tick() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    bool IsSpawningDistanceReached(const IZombieNestEnemySpawnPoint& point,
                                   const engine::Vector3& player, float threshold) const;

    IZombieNestGameplayProgressService& gameplayProgress_;
    IPlayerGameplayFacade& playerGameplay_;
    IConfigsService& configsService_;
    std::vector<IZombieNestEnemySpawnPoint*> spawnPoints_;
    std::set<std::string> triggeredSpawners_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
