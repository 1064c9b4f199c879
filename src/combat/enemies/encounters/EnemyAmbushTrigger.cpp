/*
 * Turns a worn-down resource into a one-time enemy ambush. Init ties the trigger to its resource,
 * HandleHealthChanged weighs each health change, and a won roll leads through StartEnemyEncounter
 * to SpawnHidden, which has an enemy spawned out of sight, starts its clip and then moves it to
 * the end position. The enemy is neither damageable nor fighting until Release, which follows the
 * clip. A lost roll sets the same spawned flag as a started encounter, so both shut out a second
 * roll.
 */
#include "combat/enemies/encounters/EnemyAmbushTrigger.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/encounters/EncounterEnemyParts.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Helper.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

// The spawned enemy shows up this many frames after it was placed, once its pop-out pose holds.
constexpr float kAppearFrames = 5.0F;

}  // namespace

void EnemyAmbushTrigger::Describe(engine::Schema<EnemyAmbushTrigger>& s) {
    s.Base<EnemyEncounterBase>();
    s.Field("destroyResourceOnAmbush", &EnemyAmbushTrigger::destroyResourceOnAmbush);
    s.Field("chanceToSpawn", &EnemyAmbushTrigger::chanceToSpawn);
    s.Field("healthThreshold", &EnemyAmbushTrigger::healthThreshold);
    s.Field("knockbackDistance", &EnemyAmbushTrigger::knockbackDistance);
    s.Field("enemyPopOutAnimation", &EnemyAmbushTrigger::enemyPopOutAnimation);
}

void EnemyAmbushTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    EnemyEncounterBase::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnemyAmbushTrigger::Construct);
}

void EnemyAmbushTrigger::Construct(ISounds& sounds, IDamageFacade& damageFacade) {
    sounds_ = &sounds;
    damageFacade_ = &damageFacade;
}

void EnemyAmbushTrigger::Init(ResourceBehaviour& targetResource) {
    resourceBehaviour_ = &targetResource;
    healthChanged_ = engine::ScopedSubscription(targetResource.OnHealthChanged(),
                                                [this] { HandleHealthChanged(); });
    // The loaded health is known now: a resource restored at or below the threshold is spent.
    if (targetResource.MaxHealth() > 0 && static_cast<float>(targetResource.CurrentHealth()) /
                                                  static_cast<float>(targetResource.MaxHealth()) <=
                                              healthThreshold) {
        // With the default threshold of 0.6 and a maximum of 50, a load at 30 gives 0.6 and is
        // spent, while 31 gives 0.62 and can still ambush.
        MarkSpawned();
    }
    // The player is looked up only once the scene reports ready; until then both references are
    // empty and KnockPlayerBack does nothing. The Ref covers a trigger destroyed before that.
    Scene::Ready([self = engine::Ref<EnemyAmbushTrigger>(this)] {
        if (EnemyAmbushTrigger* ambush = self.Get()) {
            ambush->playerBehaviour_ = PlayerBehaviour::Instance();
            ambush->playerHarvesting_ =
                ambush->playerBehaviour_ ? ambush->playerBehaviour_->GetPlugin<PlayerHarvesting>()
                                         : nullptr;
        }
    });
}

std::string EnemyAmbushTrigger::MissingPart() const {
    if (resourceBehaviour_.Get() == nullptr) {
        return "resource";
    }
    // Unlike the base, this kind doesn't ask for a placed enemy, since it spawns its own from
    // enemyType; the value 0 counts as not set.
    if (static_cast<int>(enemyType) == 0) {
        return "enemy type";
    }
    if (enemyEndPosition.Get() == nullptr) {
        return "end position";
    }
    return enemyPopOutAnimation.clip.Get() == nullptr ? "pop-out clip" : "";
}

void EnemyAmbushTrigger::HandleHealthChanged() {
    const ResourceBehaviour* resource = resourceBehaviour_.Get();
    // CheckUsable comes last, so a health change logs a missing part only when the ambush would
    // otherwise be due.
    if (HasSpawnedEnemy() || resource == nullptr || resource->MaxHealth() <= 0 ||
        static_cast<float>(resource->CurrentHealth()) / static_cast<float>(resource->MaxHealth()) >
            healthThreshold ||
        !CheckUsable()) {
        return;
    }
    if (Helper::RollChance(chanceToSpawn)) {
        StartEnemyEncounter();
    } else {
        // A lost roll uses the ambush up. Otherwise each further hit would roll again and the real
        // chance would climb: at 0.25, two rolls already give 1 - 0.75 * 0.75 = 0.4375.
        MarkSpawned();
    }
}

void EnemyAmbushTrigger::StartEnemyEncounter() {
    // The base repeats these tests, but the knockback comes before it and must not happen for an
    // encounter that won't start.
    if (HasSpawnedEnemy() || !Constructed() || !CheckUsable()) {
        return;
    }
    KnockPlayerBack();
    EnemyEncounterBase::StartEnemyEncounter();
    if (destroyResourceOnAmbush) {
        // Comes last, because the damage may change the resource's health and bring
        // HandleHealthChanged back; by now the encounter is marked and that call returns at once.
        BreakResource();
    }
}

void EnemyAmbushTrigger::KnockPlayerBack() {
    PlayerBehaviour* player = playerBehaviour_.Get();
    if (player == nullptr) {
        return;
    }
    const engine::Vector3 from = transform()->Position();
    const engine::Vector3 to = player->transform()->Position();
    if (engine::Vector3::Distance(from, to) >= kDealKnockbackRange) {
        return;
    }
    if (PlayerHarvesting* harvesting = playerHarvesting_.Get()) {
        harvesting->SetCurrentTarget(nullptr);
    }
    // Height is left out so the push is level: with the trigger at (0, 0, 0) and the player at (0,
    // 1, 2), the distance is about 2.24, under 2.5, and the direction is (0, 0, 1). A player
    // exactly above or below gets a zero direction, as there is no length to divide by.
    engine::Vector3 away{to.x - from.x, 0.0F, to.z - from.z};
    away = away.Magnitude() > 0.0F ? away.Normalized() : engine::Vector3::zero;
    player->Movement().DoKnockback(away, knockbackDistance, true);
}

void EnemyAmbushTrigger::BreakResource() {
    ResourceBehaviour* resource = resourceBehaviour_.Get();
    if (resource == nullptr || damageFacade_ == nullptr) {
        return;
    }
    damageFacade_->ApplyDamage(DamageArgs(resource->MaxHealth(), resource, resource, 0.0F, 0.0F,
                                          engine::Vector3::zero, nullptr, DamageType::Bullet, false,
                                          DamageSoundType::Default));
}

void EnemyAmbushTrigger::SpawnEnemy() {
    SpawnHidden().Forget();
}

engine::Task<void> EnemyAmbushTrigger::SpawnHidden() {
    const engine::Ref<ActorEnemy> spawned{co_await SpawnStagedEnemy()};
    // Also empty when the encounter itself went during the wait, so no member is touched after
    // that.
    if (!spawned) {
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    // Active while it waits out of sight, so its clip already plays when it shows up.
    spawned->gameObject()->SetActive(true);
    StartEncounterAnimation();
    // The frames are turned into time by the latest frame's length: at 0.02 s a frame, the wait is
    // 5 * 0.02 = 0.1 s.
    co_await engine::DelayRealtime(kAppearFrames * engine::Time::UnscaledDeltaTime());
    const engine::Transform* end = enemyEndPosition.Get();
    if (alive.Expired() || !spawned || end == nullptr) {
        co_return;
    }
    spawned->transform()->SetPosition(end->Position());
    spawned->transform()->SetForward(end->Forward());
}

void EnemyAmbushTrigger::StartEncounterAnimation() {
    if (IMusicController* music = sounds_ != nullptr ? sounds_->MusicController() : nullptr) {
        music->HandleEnemyAmbush();
    }
    ActorEnemy* spawned = enemy.Get();
    if (spawned == nullptr) {
        return;
    }
    PlayClipThen(*spawned, enemyPopOutAnimation,
                 [released = engine::Ref<ActorEnemy>(spawned),
                  self = engine::Ref<EnemyAmbushTrigger>(this)] {
                     if (released && self && released->Alive()) {
                         self->Release(*released.Get());
                     }
                 });
}

void EnemyAmbushTrigger::Release(ActorEnemy& spawned) {
    spawned.SetDamageable(true);
    SetEnemyFighting(spawned, true);
    LogEncounterStep(*gameObject(), "released its enemy; it fights");
}

}  // namespace game
