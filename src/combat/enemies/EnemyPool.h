#pragma once

#include <string>

#include "assets/IAssets.h"
#include "assets/pools/AbstractPoolV2.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/di/Declarations.h"

namespace game {

class EnemyConfig2;
class IConfigsService;

// The enemies of every kind, one list per kind's template. At start-up one of each kind is
// made in advance; a take reuses a parked one or makes a new one and sets it up for its
// spawn: level, navigation at the spot, animation, look, waypoint, loot, behaviour, bodies and
// collider. Parked enemies live in the scene that was current when they were made and go
// with it.
class EnemyPool final : public AbstractPoolV2, public IEnemyPool {
public:
    // Frames the start-up waits for the configurations before it gives up, logged.
    static constexpr int kConfigWaitFrames = 3600;

    using Deps = engine::Deps<IAssets, engine::World, IConfigsService>;
    using Contracts = engine::Contracts<IEnemyPool, engine::IInitializable>;

    EnemyPool(IAssets& assets, engine::World& world, IConfigsService& configsService);

    engine::Task<ActorEnemy*> TakeEnemy(EnemyType enemyType, int level, engine::Vector3 position,
                                        engine::CancellationToken cancellationToken) override;
    void Put(ActorEnemy* enemy) override;

    // The spawn reset of a taken enemy, in its fixed order.
    static void Setup(const EnemyConfig2& config, ActorEnemy& enemy, int level,
                      const engine::Vector3& position);

protected:
    std::string GetName() const override { return "EnemyPool"; }
    engine::Task<void> LoadResources() override;

private:
    IConfigsService& configsService_;
};

}  // namespace game
