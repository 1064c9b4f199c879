/*
 * Applies the adrenaline boost and takes it back. StartAttack checks the configuration's kind and
 * hands over to Start, which sets the bonuses and remainderTime_; Process counts that down and
 * ends in Stop, as the player's death does. Stop plays the stop sound and goes through Reset into
 * OnReset, where the bonuses are removed. adrenalineStarted_ marks that there are bonuses to undo.
 */
#include "player/combat/UltimateAdrenaline.h"

#include "config/records/UltimateKindConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/PlayerCombatUltimate.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"

namespace game {

namespace {

void PlayEffect(engine::GameObject* effect) {
    if (effect == nullptr) {
        return;
    }
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
        particles->Play(true);
    }
}

// The object stays active, so Effect can play the same instance again later.
void StopEffect(engine::GameObject* effect, bool clear) {
    auto* particles = effect != nullptr ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
    if (particles == nullptr) {
        return;
    }
    particles->Stop(true);
    if (clear) {
        particles->Clear(true);
    }
}

}  // namespace

UltimateAdrenaline::UltimateAdrenaline(PlayerCombatUltimate& ultimate) : UltimateAction(ultimate) {
    if (PlayerBehaviour* player = ultimate.Player()) {
        death_ = engine::ScopedSubscription(player->OnDeath(),
                                            [this](ActorView*, const DamageArgs&) { Stop(); });
    }
}

bool UltimateAdrenaline::Serves(const UltimateWeaponConfig& config) const {
    return dynamic_cast<const AdrenalineUltimateWeaponConfig*>(&config) != nullptr;
}

void UltimateAdrenaline::StartAttack(const UltimateWeaponConfig& config, const OnStart& onStart) {
    const auto* adrenaline = dynamic_cast<const AdrenalineUltimateWeaponConfig*>(&config);
    if (adrenaline == nullptr) {
        return;
    }
    activated_ = false;
    // Set before Start because Stop and OnReset read their sound and effect from config_, not from
    // an argument.
    config_ = &config;
    Start(*adrenaline);
    if (onStart) {
        onStart();
    }
}

// The instance is made under the player on first use and kept in the caller's reference; while
// that is set, later calls replay it without reading `source`. The result is null when the
// template, the player or the instantiator is missing, and callers must allow for that.
engine::GameObject* UltimateAdrenaline::Effect(engine::Ref<engine::GameObject>& effect,
                                               const std::string& source) {
    if (effect) {
        PlayEffect(effect.Get());
        return effect.Get();
    }
    PlayerBehaviour* player = ultimate_.Player();
    engine::IInstantiator* instantiator = ultimate_.Services().instantiator;
    const engine::Template* prefab = ultimate_.LoadTemplate(source);
    if (prefab == nullptr || player == nullptr || instantiator == nullptr) {
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = player->transform();
    engine::GameObject* made = instantiator->InstantiatePrefab(*prefab, options);
    if (made != nullptr) {
        made->transform()->SetLocalPosition(engine::Vector3::zero);
        made->transform()->SetLocalRotation(engine::Quaternion::identity);
        made->transform()->SetLocalScale(engine::Vector3::one);
    }
    effect = made;
    return made;
}

void UltimateAdrenaline::Start(const AdrenalineUltimateWeaponConfig& config) {
    // A boost still running is taken back first. Start overwrites damageIncreaseModifier_, so
    // without this the earlier modifier could no longer be removed and would stay in the stats.
    if (remainderTime_ > 0.0F) {
        Stop();
    }
    PlayerBehaviour* player = ultimate_.Player();
    if (player == nullptr) {
        return;
    }
    // Raised before the bonuses go in, as OnReset undoes nothing while it is false.
    adrenalineStarted_ = true;
    const float duration =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedAdrenalineDuration));
    const float power =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedAdrenalinePower));
    // The bonus is a percentage: 25 on a configured duration of 8 gives 1.25 * 8 = 10 seconds.
    // Potency below works alike, so a power bonus of 20 turns an added speed of 2 into 2.4.
    remainderTime_ = (1.0F + duration / 100.0F) * config.duration;
    const float potency = 1.0F + power / 100.0F;
    player->Movement().SetSpeedOffset(config.addedSpeed * potency);
    if (auto* harvesting = player->GetPlugin<PlayerHarvesting>()) {
        harvesting->SetSpeed(config.addedSpeed * potency);
    }
    // Kept in a member because OnReset has to hand the same modifier back for removal.
    damageIncreaseModifier_ =
        StatModifier{PlayerStatTypeId::DamageAddition, StatModifierOperationTypeId::Increase,
                     config.addedDamage * potency};
    if (IPlayerCoreFacade* core = ultimate_.Services().core) {
        core->Stats().AddStatModifier(damageIncreaseModifier_);
    }
    engine::GameObject* effect = Effect(adrenalineVfx_, config.adrenalineVfx);
    ultimate_.RegisterUltimateUsed(remainderTime_, 0.0F);
    if (ISounds* sounds = ultimate_.Services().sounds) {
        sounds->PlayAt(config.adrenalineStartSound, effect != nullptr
                                                        ? effect->transform()->Position()
                                                        : player->transform()->Position());
    }
}

void UltimateAdrenaline::Process() {
    // Zero or less means no boost is running, so Stop is reached from here once per boost, in the
    // frame that crosses zero: 0.01 left minus a frame of 0.016.
    if (remainderTime_ <= 0.0F) {
        return;
    }
    remainderTime_ -= engine::Time::UnscaledDeltaTime();
    if (remainderTime_ <= 0.0F) {
        Stop();
    }
}

// Death can call this with no boost running; then only the timer is zeroed, with no sound and no
// Reset. The sound comes before Reset so that it plays where the effect is, or at the player
// without one.
void UltimateAdrenaline::Stop() {
    remainderTime_ = 0.0F;
    if (!adrenalineStarted_) {
        return;
    }
    const auto* config = dynamic_cast<const AdrenalineUltimateWeaponConfig*>(config_);
    ISounds* sounds = ultimate_.Services().sounds;
    PlayerBehaviour* player = ultimate_.Player();
    if (config != nullptr && sounds != nullptr && player != nullptr) {
        const engine::GameObject* effect = adrenalineVfx_.Get();
        sounds->PlayAt(config->adrenalineStopSound, effect != nullptr
                                                        ? effect->transform()->Position()
                                                        : player->transform()->Position());
    }
    Reset();
}

// Reset can also be called directly, without Stop, so everything the boost changed is undone here
// and not in Stop; such an end has no stop sound.
void UltimateAdrenaline::OnReset() {
    remainderTime_ = 0.0F;
    if (adrenalineStarted_) {
        if (PlayerBehaviour* player = ultimate_.Player()) {
            // The offset goes to zero, not back to a remembered value: Start sets it outright and
            // does not add to it.
            player->Movement().SetSpeedOffset(0.0F);
            if (auto* harvesting = player->GetPlugin<PlayerHarvesting>()) {
                harvesting->SetSpeed(0.0F);
            }
        }
        if (IPlayerCoreFacade* core = ultimate_.Services().core) {
            core->Stats().RemoveStatModifier(damageIncreaseModifier_);
        }
        StopEffect(adrenalineVfx_.Get(), true);
        const auto* config = dynamic_cast<const AdrenalineUltimateWeaponConfig*>(config_);
        if (config != nullptr) {
            Effect(adrenalineStopVfx_, config->adrenalineStopVfx);
        }
    }
    StopEffect(adrenalineVfx_.Get(), false);
    // Cleared at the end, so a second Reset neither removes the modifier again nor replays the
    // stop effect.
    adrenalineStarted_ = false;
}

}  // namespace game
