#pragma once

#include <vector>

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class EnemySpawner2;
class IActorHealth;
class IEnemyFacade;
class IPlayerGameplayFacade;

// A boss's adds: each time its health falls past the next of its evenly spaced thresholds, one
// wave of enemies comes from spawn points off screen and runs at the player.
class SpawnEnemiesOnHealthChange final : public ActorComponent {
public:
    static constexpr const char* kNoSpawners = "No spawners available on the scene";

    std::vector<engine::Ref<EnemySpawner2>> enemySpawners;
    int spawnCount = 3;
    int waveCountPerHealth = 4;

    static void Describe(engine::Schema<SpawnEnemiesOnHealthChange>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade, IPlayerGameplayFacade& playerGameplayFacade);

    int WavesToCome() const { return healthDropCounter_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { healthChanged_.Reset(); }

private:
    void OnHealthChanged();
    static engine::Task<void> SpawnWave(engine::Ref<SpawnEnemiesOnHealthChange> self);
    // Off screen when it can: an on-screen draw is drawn again, at most once per candidate.
    EnemySpawner2* DrawSpawner() const;

    IEnemyFacade* enemyFacade_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    IActorHealth* health_ = nullptr;
    int healthDropCounter_ = 0;
    engine::ScopedSubscription healthChanged_;
};

}  // namespace game
