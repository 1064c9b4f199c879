#pragma once

#include <vector>

#include "combat/enemies/EnemySpawnData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class ActorEnemy;
class ICheckpointService;
class IEnemyFacade;
class IInputService;
class INavigationService;
class IPlayerGameplayFacade;
class PlayerProximityTrigger;

// Zombies break through the staff door when the player first comes near: they wait out of
// sight, idle and harmless, then each one in turn pops out, breaks the door and joins the
// fight. The first of them killed marks the encounter shown; later loads show the broken door.
class AirportInteriorStaffDoorCinematic : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* INTERIOR_ENCOUNTER_SHOWED_CHECKPOINT = "InteriorEncounterShowed";
    static constexpr float kDoorBreakDelay = 0.3f;
    static constexpr float kRescanDelay = 0.5f;
    static constexpr float kFightDelay = 1.0f;

    engine::Ref<PlayerProximityTrigger> trigger;
    std::vector<EnemySpawnData> enemySpawnData;
    engine::Ref<engine::AnimationPlayer> doorAnimationPlayer;
    engine::AssetRef<engine::AnimationClip> doorBreakAnimation;
    std::vector<engine::Ref<engine::GameObject>> enableAfterEncounter;
    std::vector<engine::Ref<engine::GameObject>> disableAfterEncounter;

    static void Describe(engine::Schema<AirportInteriorStaffDoorCinematic>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemies, IPlayerGameplayFacade& playerGameplay,
                   ICheckpointService& checkpoints, INavigationService& navigation,
                   IInputService& input);

    bool EncounterStarted() const { return encounterStarted_; }
    // The prepared zombies, in the order of their entries.
    std::vector<ActorEnemy*> SpawnedEnemies() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Prepared {
        std::size_t entry;
        engine::Ref<ActorEnemy> enemy;
        engine::ScopedSubscription death;
    };

    bool Shown() const;
    engine::Routine PrepareZombies();
    void StartEncounter();
    engine::Routine ZombieRoutine(std::size_t entry, engine::Ref<ActorEnemy> zombie);
    void PlayDoorBreak(bool atEnd);
    void OnZombieDied(ActorEnemy& zombie);

    IEnemyFacade* enemies_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    INavigationService* navigation_ = nullptr;
    IInputService* input_ = nullptr;
    bool encounterStarted_ = false;
    std::vector<Prepared> spawnedEnemies_;
    engine::ScopedSubscription entered_;
};

}  // namespace game
