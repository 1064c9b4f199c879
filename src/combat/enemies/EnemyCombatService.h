#pragma once

#include "combat/enemies/IEnemyCombatService.h"
#include "engine/di/Declarations.h"

namespace game {

class IEnemyRegistryService;

// Pauses act on the enemies registered at the call; later ones keep their own state.
class EnemyCombatService final : public IEnemyCombatService {
public:
    using Deps = engine::Deps<IEnemyRegistryService>;
    using Contracts = engine::Contracts<IEnemyCombatService>;

    explicit EnemyCombatService(IEnemyRegistryService& enemyRegistry)
        : enemyRegistry_(enemyRegistry) {}

    void PauseAllCombat(bool value) override;
    void PauseAllNavigation(bool value) override;
    void HandleEnemyDeath(ActorEnemy& enemy) override;
    engine::Event<IEnemy&>& OnEnemyDeath() override { return enemyDeath_; }

private:
    IEnemyRegistryService& enemyRegistry_;
    engine::Event<IEnemy&> enemyDeath_;
};

}  // namespace game
