/*
 * Prepares enemies out of sight and releases them when the player enters a trigger zone. Start
 * creates an inactive hideout object and a routine that takes one enemy per entry from the pool
 * and parks it there. Entering the zone rolls each entry's chance once and starts a sequence for
 * every chosen enemy that is ready; one that arrives later is started by the preparing routine.
 * spawnedEnemies_ runs parallel to enemySpawnData, and the entry index links preparation,
 * encounter and death handling.
 */
#include "combat/enemies/EnemyAmbushOnTriggerEnter.h"

#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/EnemyReadiness.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/utils/Helper.h"
#include "player/behaviour/IActorAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/PlayerCombat.h"
#include "ui/input/IInputService.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// Out of sight until the ambush.
const engine::Vector3 kWaitingPlace{0.0F, 0.0F, 500.0F};

}  // namespace

void EnemyAmbushOnTriggerEnter::Describe(engine::Schema<EnemyAmbushOnTriggerEnter>& s) {
    s.Field("trigger", &EnemyAmbushOnTriggerEnter::trigger);
    s.Field("enemySpawnData", &EnemyAmbushOnTriggerEnter::enemySpawnData);
    s.Field("vfxToPlay", &EnemyAmbushOnTriggerEnter::vfxToPlay);
}

void EnemyAmbushOnTriggerEnter::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnemyAmbushOnTriggerEnter::Construct);
}

void EnemyAmbushOnTriggerEnter::Construct(IEnemyFacade& enemyFacade,
                                          IPlayerGameplayFacade& playerGameplayFacade,
                                          IPooledEffects& effects, IInputService& input) {
    enemyFacade_ = &enemyFacade;
    playerGameplayFacade_ = &playerGameplayFacade;
    effects_ = &effects;
    input_ = &input;
    encounterStarted_ = false;
}

// Gives null for an index out of range, which before Start means any index, and for an entry that
// has no enemy.
ActorEnemy* EnemyAmbushOnTriggerEnter::SpawnedEnemy(std::size_t entry) const {
    return entry < spawnedEnemies_.size() ? spawnedEnemies_[entry].enemy.Get() : nullptr;
}

void EnemyAmbushOnTriggerEnter::Start() {
    // The flag keeps a second call from making another hideout and taking the enemies twice.
    if (enemyFacade_ != nullptr && !preparing_) {
        preparing_ = true;
        engine::GameObject* hideout = GetWorld().CreateGameObject("Hideout", *transform());
        hideout->SetActive(false);
        hideout_ = hideout;
        // Sized before the routine starts, because Hide and StartEncounter index it by entry;
        // skipped entries keep an empty member.
        spawnedEnemies_.resize(enemySpawnData.size());
        StartRoutine(PrepareEnemies());
    }
}

void EnemyAmbushOnTriggerEnter::OnEnable() {
    PlayerProximityTrigger* zone = trigger.Get();
    if (zone == nullptr) {
        engine::log::Error("EnemyAmbushOnTriggerEnter " + gameObject()->Name() +
                           " has no trigger; the ambush never starts");
        return;
    }
    // Subscribes on each enable and detaches on disable; encounterStarted_ outlasts both, so
    // enabling again does not replay a started ambush.
    entered_ = engine::ScopedSubscription(zone->OnEnterTrigger(), [this] {
        if (!encounterStarted_) {
            StartEncounter();
        }
    });
}

void EnemyAmbushOnTriggerEnter::OnDisable() {
    entered_.Reset();
}

bool EnemyAmbushOnTriggerEnter::IsUsable(std::size_t entry) const {
    const EnemySpawnData& data = enemySpawnData[entry];
    // Only the first gap is named: an entry lacking both is reported for its spawn transform.
    const char* missing = data.enemySpawnPosition.Get() == nullptr     ? "spawn transform"
                          : data.enemyPopOutAnimation.Get() == nullptr ? "pop-out clip"
                                                                       : nullptr;
    if (missing != nullptr) {
        engine::log::Error("EnemyAmbushOnTriggerEnter " + gameObject()->Name() + " entry " +
                           std::to_string(entry) + " has no " + missing + "; it is skipped");
    }
    return missing == nullptr;
}

engine::Task<ActorEnemy*> EnemyAmbushOnTriggerEnter::TakeHidden(EnemyType type) {
    // Zombies nobody sees yet draw no gameplay random numbers: the rest of the scene plays as
    // it would without the ambush (the pool's ready copies are set up at once).
    const engine::RandomStateScope unseen;
    // The scope ends when this function returns, so it covers what TakeEnemy does before handing
    // back its task, not work done later while the task is awaited.
    return enemyFacade_->Pool().TakeEnemy(type, enemyFacade_->GlobalLevel(), kWaitingPlace, {});
}

// Enemies are taken one after another. A failed entry is passed over without shifting the others,
// so indexes stay valid.
engine::Routine EnemyAmbushOnTriggerEnter::PrepareEnemies() {
    for (std::size_t entry = 0; entry < enemySpawnData.size(); ++entry) {
        if (!IsUsable(entry)) {
            continue;
        }
        const engine::Task<ActorEnemy*> taken = TakeHidden(enemySpawnData[entry].enemyType);
        co_yield taken;
        ActorEnemy* enemy = taken.IsCompleted() ? taken.Result() : nullptr;
        if (enemy == nullptr) {
            engine::log::Error("EnemyAmbushOnTriggerEnter " + gameObject()->Name() +
                               ": the pool gave no enemy for entry " + std::to_string(entry));
            continue;
        }
        Hide(entry, *enemy);
        // The player may have entered while this enemy was still being taken. With three entries
        // and the third still pending, StartEncounter starts the first two if chosen, and the
        // third starts here on the roll already made.
        if (spawnedEnemies_[entry].chosen) {
            StartRoutine(PlayEnemySequence(entry, enemy));
        }
    }
}

void EnemyAmbushOnTriggerEnter::Hide(std::size_t entry, ActorEnemy& enemy) {
    enemy.autoEnableBehavior = false;
    SetEnemyReady(enemy, false);
    Member& member = spawnedEnemies_[entry];
    member.enemy = &enemy;
    // The parent is remembered before the move, since afterwards it would be the hideout and the
    // enemy could not be returned to its place.
    member.home = enemy.transform()->Parent();
    enemy.transform()->SetParent(hideout_->transform());
    if (enemy.Health() != nullptr) {
        member.death = engine::ScopedSubscription(
            enemy.Health()->OnDeath(),
            [this, entry](ActorView*, const DamageArgs&) { HandleEnemyDeath(entry); });
    }
}

// Setting the flag first makes later zone entries do nothing.
void EnemyAmbushOnTriggerEnter::StartEncounter() {
    encounterStarted_ = true;
    for (std::size_t entry = 0; entry < spawnedEnemies_.size(); ++entry) {
        Member& member = spawnedEnemies_[entry];
        // Rolled even for an entry whose enemy is not there yet, so the result is waiting for
        // PrepareEnemies. An enemy that is not chosen stays in the hideout.
        member.chosen = Helper::RollChance(enemySpawnData[entry].chance);
        if (member.chosen && member.enemy) {
            StartRoutine(PlayEnemySequence(entry, member.enemy));
        }
    }
}

// The enemy is held by reference and checked after each wait, because it can be destroyed in
// between. With an appearDelay of 2 and a clip length of 1.5, combat begins 3.5 after the sequence
// started.
engine::Routine EnemyAmbushOnTriggerEnter::PlayEnemySequence(std::size_t entry,
                                                             engine::Ref<ActorEnemy> enemy) {
    const EnemySpawnData& data = enemySpawnData[entry];
    co_yield engine::Delay(data.appearDelay);
    if (!enemy) {
        co_return;
    }
    engine::ClipTransition popOut;
    popOut.clip = data.enemyPopOutAnimation;
    if (enemy->Animations() != nullptr) {
        enemy->Animations()->PlaySingleAnimation(popOut, {}, true, 0.0F);
    }
    PlayParticles();
    // Placed while still under the inactive hideout, so that it is not seen at kWaitingPlace when
    // it is moved back to its own parent.
    if (const engine::Transform* at = data.enemySpawnPosition.Get()) {
        enemy->transform()->SetPosition(at->Position());
        enemy->transform()->SetForward(at->Forward());
    }
    enemy->transform()->SetParent(spawnedEnemies_[entry].home.Get());
    const engine::AnimationClip* clip = data.enemyPopOutAnimation.Get();
    co_yield engine::Delay(clip != nullptr ? clip->length : 0.0F);
    if (enemy) {
        EnableCombatForSpawnedEnemy(*enemy);
    }
}

// Runs once per appearing enemy, so three chosen enemies play the whole list three times. Effects
// without a transform are left out.
void EnemyAmbushOnTriggerEnter::PlayParticles() {
    for (const VfxData& effect : vfxToPlay) {
        if (const engine::Transform* at = effect.transform.Get()) {
            effects_->PlayPooled(effect.vfx, at->Position(), nullptr);
        }
    }
}

// The enemy is made ready before it is notified of the player. This runs for each enemy, so forced
// combat is cleared and input switched on again with every one; input is switched on even when no
// player instance exists.
void EnemyAmbushOnTriggerEnter::EnableCombatForSpawnedEnemy(ActorEnemy& enemy) {
    SetEnemyReady(enemy, true);
    if (enemy.Combat() != nullptr) {
        enemy.Combat()->Notify(playerGameplayFacade_->GetPlayer());
    }
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        if (auto* combat = player->GetPlugin<PlayerCombat>()) {
            combat->SetForcedCombat(false);
        }
    }
    input_->Toggle(true);
}

void EnemyAmbushOnTriggerEnter::HandleEnemyDeath(std::size_t entry) {
    Member& member = spawnedEnemies_[entry];
    if (ActorEnemy* enemy = member.enemy.Get()) {
        // Undoes what Hide changed, because the enemy belongs to a pool and may be taken again by
        // other code.
        enemy->autoEnableBehavior = true;
    }
    // Detached so that a death in a later use of the same pooled enemy does not arrive here. It
    // comes last because this call is running from that very subscription.
    member.death.Reset();
}

}  // namespace game
