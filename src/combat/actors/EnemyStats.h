#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/actors/IActorStats.h"
#include "engine/schema/Schema.h"

namespace game {

class EnemyConfig2;
class IActorHealth;
class IBossFacade;
class IConfigsService;
class IZombieNestEnemyCalculator;
class IZombieNestsLevelsService;
class IZonesQueries;
class MapTypeProvider;

// An enemy's numbers by where it fights: the nests' balance on a nest map, the current boss's
// base numbers in a boss fight, the combat balance's level formulas elsewhere. Health is
// scaled by the global enemy health multiplier, nest damage by nothing.
class EnemyStats final : public ActorComponent, public IActorStats {
public:
    static void Describe(engine::Schema<EnemyStats>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IZonesQueries& zones, IBossFacade& bossFacade,
                   MapTypeProvider& mapTypeProvider, IZombieNestEnemyCalculator& nestCalculator,
                   IZombieNestsLevelsService& nestLevels);

    int GetDamage(float multiplier) override;
    // Without a configuration or a health the enemy is unusable: nothing changes.
    void SetLevel(int newLevel) override;
    int Level() const override { return level_; }
    int LastMaxHealth() const { return maxHealth_; }

protected:
    void OnInit(ActorView& actorView) override;

private:
    bool InNests() const;
    float BaseHealth(int level);

    int level_ = 0;
    int maxHealth_ = 0;
    IConfigsService* configsService_ = nullptr;
    IZonesQueries* zones_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IZombieNestEnemyCalculator* nestCalculator_ = nullptr;
    IZombieNestsLevelsService* nestLevels_ = nullptr;
    const EnemyConfig2* enemyConfig_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
};

}  // namespace game
