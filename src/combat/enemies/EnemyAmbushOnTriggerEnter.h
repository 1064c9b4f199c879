#pragma once

#include <cstddef>
#include <vector>

#include "combat/enemies/EnemySpawnData.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/audiofx/VfxData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ActorEnemy;
class IEnemyFacade;
class IInputService;
class IPlayerGameplayFacade;
class IPooledEffects;
class PlayerProximityTrigger;

// Zombies hidden in advance (under the ambush's own inactive hideout) that pop out at their spawn
// points, with their clip and effects, and attack, the first time the player steps into the
// trigger. Each entry comes out by its chance; an entry whose zombie is still being prepared at the
// start comes out on arrival.
class EnemyAmbushOnTriggerEnter : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<PlayerProximityTrigger> trigger;
    std::vector<EnemySpawnData> enemySpawnData;
    std::vector<VfxData> vfxToPlay;

    static void Describe(engine::Schema<EnemyAmbushOnTriggerEnter>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade, IPlayerGameplayFacade& playerGameplayFacade,
                   IPooledEffects& effects, IInputService& input);

    bool EncounterStarted() const { return encounterStarted_; }
    // The zombie prepared for entry `entry`; null before it arrives and for skipped entries.
    ActorEnemy* SpawnedEnemy(std::size_t entry) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Member {
        engine::Ref<ActorEnemy> enemy;
        engine::Ref<engine::Transform> home;  // where the pool had put it
        bool chosen = false;                  // won its roll at the start
        engine::ScopedSubscription death;
    };

    bool IsUsable(std::size_t entry) const;
    engine::Task<ActorEnemy*> TakeHidden(EnemyType type);
    engine::Routine PrepareEnemies();
    void Hide(std::size_t entry, ActorEnemy& enemy);
    void StartEncounter();
    engine::Routine PlayEnemySequence(std::size_t entry, engine::Ref<ActorEnemy> enemy);
    void PlayParticles();
    void EnableCombatForSpawnedEnemy(ActorEnemy& enemy);
    void HandleEnemyDeath(std::size_t entry);

    IEnemyFacade* enemyFacade_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    IPooledEffects* effects_ = nullptr;
    IInputService* input_ = nullptr;
    bool encounterStarted_ = false;
    bool preparing_ = false;
    // Inactive, so the zombies waiting under it stay out of play without looking free to the
    // pool (which hands out any inactive copy it listed).
    engine::Ref<engine::GameObject> hideout_;
    std::vector<Member> spawnedEnemies_;
    engine::ScopedSubscription entered_;
};

}  // namespace game
