/*
 * Stages a one-time ambush at a door. Enabling the component takes zombies from the enemy pool and
 * parks them inactive, and the player entering the trigger starts one routine per parked zombie.
 * Each routine plays the door break, places its zombie and sets it on the player after timed
 * waits. The checkpoint decides between staging the ambush and showing the broken door, while
 * encounterStarted_ stops a second start before that checkpoint is completed.
 */
#include "objectives/cinematics/AirportInteriorStaffDoorCinematic.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/EnemyReadiness.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "objectives/reactions/SceneObjects.h"
#include "player/behaviour/IActorAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/PlayerCombat.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// Out of sight until the encounter.
const engine::Vector3 kWaitingPlace{0.0f, 0.0f, 500.0f};

}  // namespace

// The quoted names are the keys under which scene data fills the fields, so they must stay in step
// with that data.
void AirportInteriorStaffDoorCinematic::Describe(
    engine::Schema<AirportInteriorStaffDoorCinematic>& s) {
    using C = AirportInteriorStaffDoorCinematic;
    s.Field("trigger", &C::trigger);
    s.Field("enemySpawnData", &C::enemySpawnData);
    s.Field("doorAnimationPlayer", &C::doorAnimationPlayer);
    s.Field("doorBreakAnimation", &C::doorBreakAnimation);
    s.Field("enableAfterEncounter", &C::enableAfterEncounter);
    s.Field("disableAfterEncounter", &C::disableAfterEncounter);
}

void AirportInteriorStaffDoorCinematic::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &AirportInteriorStaffDoorCinematic::Construct);
}

void AirportInteriorStaffDoorCinematic::Construct(IEnemyFacade& enemies,
                                                  IPlayerGameplayFacade& playerGameplay,
                                                  ICheckpointService& checkpoints,
                                                  INavigationService& navigation,
                                                  IInputService& input) {
    enemies_ = &enemies;
    playerGameplay_ = &playerGameplay;
    checkpoints_ = &checkpoints;
    navigation_ = &navigation;
    input_ = &input;
    // An encounter already shown needs no zombies and no trigger, just the door in its final pose.
    if (Shown()) {
        PlayDoorBreak(true);
        return;
    }
    // OnEnable returns early while the services are unset. If the component was enabled before
    // injection, that call did nothing and is made up for here.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

bool AirportInteriorStaffDoorCinematic::Shown() const {
    return checkpoints_->IsCheckpointCompleted(INTERIOR_ENCOUNTER_SHOWED_CHECKPOINT);
}

// An entry is null when its zombie has been destroyed since it was prepared, so callers must
// check.
std::vector<ActorEnemy*> AirportInteriorStaffDoorCinematic::SpawnedEnemies() const {
    std::vector<ActorEnemy*> enemies;
    for (const Prepared& prepared : spawnedEnemies_) {
        enemies.push_back(prepared.enemy.Get());
    }
    return enemies;
}

void AirportInteriorStaffDoorCinematic::OnEnable() {
    if (checkpoints_ == nullptr || Shown()) {
        return;
    }
    // The zombies wait in routines of this component, made once it first runs.
    if (spawnedEnemies_.empty() && !encounterStarted_) {
        StartRoutine(PrepareZombies());
    }
    if (PlayerProximityTrigger* zone = trigger.Get()) {
        // Further entries into the trigger are ignored: the flag covers the time until the first
        // kill, the checkpoint the time after it.
        entered_ = engine::ScopedSubscription(zone->OnEnterTrigger(), [this] {
            if (!encounterStarted_ && !Shown()) {
                StartEncounter();
            }
        });
    } else {
        engine::log::Error("[AirportInteriorStaffDoorCinematic] " + gameObject()->Name() +
                           " has no trigger; the encounter never starts");
    }
}

void AirportInteriorStaffDoorCinematic::OnDisable() {
    entered_.Reset();
    // Disabling alone leaves routines running; the zombies still waiting go back to the pool.
    StopAllRoutines();
    // Returning true erases the entry. Dead handles go, parked zombies go back to the pool first,
    // and active ones stay listed because they are already in the encounter. Erasing also ends the
    // death subscription, so a pooled zombie that later dies elsewhere cannot complete this
    // checkpoint.
    std::erase_if(spawnedEnemies_, [this](const Prepared& prepared) {
        ActorEnemy* zombie = prepared.enemy.Get();
        if (zombie == nullptr || zombie->gameObject()->ActiveSelf()) {
            return zombie == nullptr;
        }
        enemies_->Pool().Put(zombie);
        return true;
    });
}

engine::Routine AirportInteriorStaffDoorCinematic::PrepareZombies() {
    for (std::size_t entry = 0; entry < enemySpawnData.size(); ++entry) {
        const engine::Task<ActorEnemy*> taken = enemies_->Pool().TakeEnemy(
            enemySpawnData[entry].enemyType, enemies_->GlobalLevel(), kWaitingPlace, {});
        co_yield taken;
        // A request that did not complete counts as no enemy; the loop logs it and goes on with
        // the next entry.
        ActorEnemy* zombie = taken.IsCompleted() ? taken.Result() : nullptr;
        if (zombie == nullptr) {
            engine::log::Error("[AirportInteriorStaffDoorCinematic] no enemy of the pool for " +
                               gameObject()->Name() + " entry " + std::to_string(entry));
            continue;
        }
        if (encounterStarted_) {
            // Too late for the encounter: parked, it would be lost to the pool.
            enemies_->Pool().Put(zombie);
            continue;
        }
        zombie->autoEnableBehavior = false;
        SetEnemyReady(*zombie, false);
        zombie->gameObject()->SetActive(false);
        // The entry number is stored because failed entries leave no gap. If entry 0 fails, the
        // zombie of entry 1 sits at index 0 of the list but still uses the spawn data of entry 1.
        Prepared prepared{entry, engine::Ref<ActorEnemy>(zombie), {}};
        if (zombie->Health() != nullptr) {
            prepared.death = engine::ScopedSubscription(
                zombie->Health()->OnDeath(),
                [this, held = engine::Ref<ActorEnemy>(zombie)](ActorView*, const DamageArgs&) {
                    if (ActorEnemy* died = held.Get()) {
                        OnZombieDied(*died);
                    }
                });
        }
        spawnedEnemies_.push_back(std::move(prepared));
    }
}

void AirportInteriorStaffDoorCinematic::StartEncounter() {
    // Set before anything else, so that PrepareZombies returns zombies that arrive from now on to
    // the pool.
    encounterStarted_ = true;
    for (const Prepared& prepared : spawnedEnemies_) {
        StartRoutine(ZombieRoutine(prepared.entry, prepared.enemy));
    }
    SetObjectsActive(enableAfterEncounter, true);
    SetObjectsActive(disableAfterEncounter, false);
}

// With an appearDelay of 1 second, the pop-out plays at 1.0, the door breaks and the zombie
// appears at 1.3, the rescan starts at 1.8, and the fight begins 1 second after the rescan ends.
// The handle is weak, so it is tested again after the waits.
engine::Routine AirportInteriorStaffDoorCinematic::ZombieRoutine(std::size_t entry,
                                                                 engine::Ref<ActorEnemy> zombie) {
    // Refers into enemySpawnData across the waits, so that vector must not be resized while a
    // routine runs.
    const EnemySpawnData& data = enemySpawnData[entry];
    co_yield engine::Delay(data.appearDelay);
    // The pop-out is optional; without a clip or animations the delays still run as usual.
    if (zombie && zombie->Animations() != nullptr && data.enemyPopOutAnimation.Get() != nullptr) {
        engine::ClipTransition popOut;
        popOut.clip = data.enemyPopOutAnimation;
        zombie->Animations()->PlaySingleAnimation(popOut, {}, false, 0.0f);
    }
    co_yield engine::Delay(kDoorBreakDelay);
    PlayDoorBreak(false);
    if (!zombie) {
        co_return;
    }
    if (const engine::Transform* at = data.enemySpawnPosition.Get()) {
        zombie->transform()->SetPosition(at->Position());
        zombie->transform()->SetForward(at->Forward());
    }
    zombie->gameObject()->SetActive(true);
    co_yield engine::Delay(kRescanDelay);
    co_yield navigation_->GlobalRescan();
    co_yield engine::Delay(kFightDelay);
    if (!zombie) {
        co_return;
    }
    SetEnemyReady(*zombie, true);
    if (zombie->Combat() != nullptr) {
        zombie->Combat()->Notify(playerGameplay_->GetPlayer());
    }
    // The routine of every zombie that survives the waits reaches this point, so the calls below
    // can run several times in one encounter.
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        if (auto* combat = player->GetPlugin<PlayerCombat>()) {
            combat->SetForcedCombat(false);
        }
    }
    input_->Toggle(true);
}

void AirportInteriorStaffDoorCinematic::PlayDoorBreak(bool atEnd) {
    engine::AnimationPlayer* player = doorAnimationPlayer.Get();
    if (player == nullptr || doorBreakAnimation.Get() == nullptr) {
        engine::log::Warning("[AirportInteriorStaffDoorCinematic] " + gameObject()->Name() +
                             " has no door animation to play");
        return;
    }
    engine::ClipTransition doorBreak;
    doorBreak.clip = doorBreakAnimation;
    // No blending, so the door takes the requested pose at once: time 1 is the end of the clip,
    // already broken, and time 0 plays it from the start.
    doorBreak.fadeDuration = 0.0f;
    if (engine::AnimationState* state = player->Play(doorBreak)) {
        state->SetNormalizedTime(atEnd ? 1.0f : 0.0f);
    }
}

void AirportInteriorStaffDoorCinematic::OnZombieDied(ActorEnemy& zombie) {
    // Restores the flag that PrepareZombies turned off, so the enemy does not carry that setting
    // into its next use.
    zombie.autoEnableBehavior = true;
    for (Prepared& prepared : spawnedEnemies_) {
        if (prepared.enemy.Get() == &zombie) {
            prepared.death.Reset();
        }
    }
    // Runs again for each later death among the prepared zombies; the first one is what marks the
    // encounter shown.
    checkpoints_->CompleteCheckpoint(INTERIOR_ENCOUNTER_SHOWED_CHECKPOINT);
}

}  // namespace game
