/*
 * Runs the player's ultimate: it picks the action that serves the equipped weapon, arms it on a
 * button click, starts it from Process and keeps the cooldown clock. Init must come first, since
 * it builds the actions and hooks up the events. The current action is looked up afresh from the
 * equipment on each query, so nothing here stores which one is active. The clock is the time of
 * last use plus active time plus cooldown, written by RegisterUltimateUsed, shortened by enemy
 * deaths and read by both the timers and the start check.
 */
#include "player/combat/PlayerCombatUltimate.h"

#include <algorithm>
#include <string>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/UltimateWeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/format/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/IEnemyDeaths.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/logging/Log.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Helper.h"
#include "persistence/records/ItemRecords.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/combat/PlayerCombat.h"
#include "player/combat/UltimateAdrenaline.h"
#include "player/combat/UltimateDrone.h"
#include "player/combat/UltimateGrenade.h"
#include "player/combat/UltimatePlacedExplosive.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "player/core/IPlayerStats.h"

namespace game {

// Constructor and destructor are defined here because the header only forward-declares
// UltimateAction, and destroying the unique_ptr array needs the complete type.
PlayerCombatUltimate::PlayerCombatUltimate() = default;
PlayerCombatUltimate::~PlayerCombatUltimate() = default;

float PlayerCombatUltimate::Now() {
    return static_cast<float>(engine::Time::TimeSinceStart());
}

void PlayerCombatUltimate::Init(PlayerCombat& combat, PlayerBehaviour& player,
                                const UltimateServices& services) {
    // The services are pointers that may be null, which is why each use below and in the other
    // methods checks first.
    services_ = services;
    combat_ = &combat;
    player_ = &player;
    equipment_ = player.GetPlugin<PlayerEquipment>();
    animation_ = player.GetPlugin<PlayerAnimation>();
    // At -100, with no active time or cooldown yet, the clock has already run out, so the first
    // ultimate is ready at once.
    lastUltimateUseTime_ = kNeverUsed;
    // Each action keeps its link to this object, so they are built after the plugins above are in
    // place. GetUltimateAction searches them in this order.
    actions_[0] = std::make_unique<UltimateGrenade>(*this);
    actions_[1] = std::make_unique<UltimatePlacedExplosive>(*this);
    actions_[2] = std::make_unique<UltimateAdrenaline>(*this);
    actions_[3] = std::make_unique<UltimateDrone>(*this);
    // Cleared before adding, so a second Init does not leave two handlers for one event; a kill
    // would otherwise shorten the cooldown twice.
    subscriptions_.Clear();
    if (services_.sceneService != nullptr) {
        // Once a scene change starts, enemy deaths and equipment changes no longer reach this
        // object until Init runs again.
        subscriptions_.Add(services_.sceneService->OnSceneChangeStarted(),
                           [this] { subscriptions_.Clear(); });
    }
    if (services_.enemyDeaths != nullptr) {
        subscriptions_.Add(services_.enemyDeaths->OnAnyEnemyDeath(),
                           [this] { HandleEnemyDeath(); });
    }
    if (services_.core != nullptr) {
        IPlayerEquipmentService& equipment = services_.core->Equipment();
        subscriptions_.Add(equipment.OnEquip(),
                           [this](ItemType type) { HandleEquipmentChange(type); });
        subscriptions_.Add(equipment.OnUnEquip(),
                           [this](ItemType type) { HandleEquipmentChange(type); });
    }
}

const UltimateWeaponConfig* PlayerCombatUltimate::EquippedConfig() const {
    return equipment_ != nullptr ? equipment_->GetCurrentUltimateWeapon() : nullptr;
}

// The first action that serves the configuration wins, so two actions claiming the same weapon
// would be decided by array order. Null means no weapon or no action for it, and callers treat
// both alike.
UltimateAction* PlayerCombatUltimate::GetUltimateAction(const UltimateWeaponConfig* config) const {
    if (config == nullptr) {
        return nullptr;
    }
    for (const auto& action : actions_) {
        if (action != nullptr && action->Serves(*config)) {
            return action.get();
        }
    }
    return nullptr;
}

UltimateAction* PlayerCombatUltimate::GetCurrentUltimateAction() const {
    return GetUltimateAction(EquippedConfig());
}

bool PlayerCombatUltimate::UltimateWeaponActivated() const {
    const UltimateAction* action = GetCurrentUltimateAction();
    return action != nullptr && action->Activated();
}

bool PlayerCombatUltimate::UltimateWeaponEngaged() const {
    const UltimateAction* action = GetCurrentUltimateAction();
    return action != nullptr && action->Engaged();
}

// An armed but not yet engaged ultimate leaves normal shooting running; only an engaged action
// that forbids shooting stops it.
bool PlayerCombatUltimate::ShouldStopNormalCombat() const {
    const UltimateAction* action = GetCurrentUltimateAction();
    return action != nullptr && action->Engaged() && !action->ShouldAllowPlayerShooting();
}

SpriteAddress PlayerCombatUltimate::GetCurrentSprite() const {
    const UltimateAction* action = GetCurrentUltimateAction();
    return action != nullptr ? action->GetCurrentSprite(EquippedConfig()) : SpriteAddress{};
}

// Whether the ultimate is activated is not checked here. PlayerCombatVision::GetCurrentWeaponRange
// asks that itself before using this value, and takes 0 as a sign to use the normal weapon's
// range.
float PlayerCombatUltimate::GetAttackRange() const {
    const UltimateWeaponConfig* config = EquippedConfig();
    return config != nullptr && GetUltimateAction(config) != nullptr ? config->GetAttackRange()
                                                                     : 0.0F;
}

const engine::LinearMixerTransition* PlayerCombatUltimate::GetLocomotion() const {
    const UltimateWeaponConfig* config = EquippedConfig();
    return config != nullptr ? config->GetLocomotion() : nullptr;
}

float PlayerCombatUltimate::GetUltimateWeaponCooldown() const {
    const UltimateWeaponConfig* config = EquippedConfig();
    if (config == nullptr) {
        return 0.0F;
    }
    // equipment_ needs no check of its own: a non-null configuration can only have come through
    // it.
    return equipment_->GetUltimateCooldownMultiplier() * config->cooldown;
}

// The cooldown starts counting after the active time, not at the moment of use. Used at 50 with 8
// active and 20 cooldown, at time 60 this gives 50 + 8 + 20 - 60 = 18, while
// TimeLeftUntilUltimateEnds gives 0 because 58 has passed.
float PlayerCombatUltimate::TimeLeftUntilUltimateAttack() const {
    return std::max(0.0F,
                    lastUltimateUseTime_ + activeUltimateDuration_ + ultimateCooldown_ - Now());
}

std::pair<float, float> PlayerCombatUltimate::TimeLeftUntilUltimateEnds() const {
    return {std::max(0.0F, lastUltimateUseTime_ + activeUltimateDuration_ - Now()),
            ultimateTimerDelay_};
}

// Restarts the whole clock, replacing any cooldown still left. A successful roll drops the
// cooldown to 0, but the active time still has to pass before the next start.
void PlayerCombatUltimate::RegisterUltimateUsed(float ultimateDuration, float delay) {
    const float chance =
        services_.core != nullptr
            ? services_.core->Stats().GetStat(PlayerStatTypeId::IgnoreUltimateCooldown)
            : 0.0F;
    Log::Bonus("Ultimate cooldown ignore chance " + engine::FormatRoundTrip(chance));
    activeUltimateDuration_ = ultimateDuration;
    lastUltimateUseTime_ = Now();
    ultimateCooldown_ = Helper::RollChance(chance) ? 0.0F : GetUltimateWeaponCooldown();
    ultimateTimerDelay_ = delay;
}

// The returned pointer stays owned by templates_, so callers must not delete it. A failed load is
// stored as well, so asking again for that address returns null without another load.
const engine::Template* PlayerCombatUltimate::LoadTemplate(const std::string& address) {
    if (address.empty() || services_.assets == nullptr) {
        return nullptr;
    }
    auto found = templates_.find(address);
    if (found == templates_.end()) {
        found = templates_
                    .emplace(address,
                             services_.assets->LoadUntyped(address).As<const engine::Template>())
                    .first;
    }
    return found->second.get();
}

// Without a player the result is null even if an instantiator exists. Without an instantiator the
// copy is made directly in the player's world.
engine::GameObject* PlayerCombatUltimate::Instantiate(const engine::Template& prefab,
                                                      const engine::InstantiateOptions& options) {
    PlayerBehaviour* player = Player();
    if (player == nullptr) {
        return nullptr;
    }
    return services_.instantiator != nullptr
               ? services_.instantiator->InstantiatePrefab(prefab, options)
               : engine::Instantiate(player->GetWorld(), prefab, options);
}

// Without a calculator the attack counts as 0; without configs the weapon's own damage is returned
// and the attack plays no part.
int PlayerCombatUltimate::WeaponDamage(const UltimateWeaponConfig& config) const {
    const int attack = services_.calculator != nullptr ? services_.calculator->GetTotalAttack() : 0;
    return services_.configs != nullptr
               ? services_.configs->RemoteGameConfig().combatBalance.GetWeaponDamage(config, attack)
               : config.GetDamage();
}

float PlayerCombatUltimate::DamagePowerupMultiplier() const {
    return services_.core != nullptr ? services_.core->Stats().GetDamagePowerupMultiplier() : 1.0F;
}

float PlayerCombatUltimate::EquippedBonus(int equipmentBonus) const {
    if (equipment_ == nullptr || services_.configs == nullptr) {
        return 0.0F;
    }
    const Equipment* item = equipment_->GetEquipmentOfType(ItemType::Ultimate);
    if (item == nullptr) {
        return 0.0F;
    }
    return static_cast<float>(services_.configs->RemoteGameConfig().upgradeBalance.GetTotalBonus(
        static_cast<EquipmentBonus>(equipmentBonus), item->BonusStates()));
}

// Kills shorten the wait only while the ultimate is neither armed nor engaged. With 20 of cooldown
// and a decrease of 2, three kills leave 14. The value may fall below zero, which
// TimeLeftUntilUltimateAttack reports as 0.
void PlayerCombatUltimate::HandleEnemyDeath() {
    if (UltimateWeaponActivated() || UltimateWeaponEngaged() || services_.core == nullptr) {
        return;
    }
    const float decrease = services_.core->Stats().GetStat(PlayerStatTypeId::KillDecreaseCooldown);
    Log::Bonus("Cooldown decrease time " + engine::FormatRoundTrip(decrease));
    ultimateCooldown_ -= decrease;
}

void PlayerCombatUltimate::HandleEquipmentChange(ItemType type) {
    if (type != ItemType::Ultimate) {
        return;
    }
    // All actions are reset, not just the current one, because the lookup follows the equipped
    // weapon and may no longer lead to the action that was running.
    for (const auto& action : actions_) {
        if (action != nullptr) {
            action->Reset();
        }
    }
    // A swap counts as a use with no active time, so a newly equipped ultimate begins with its
    // cooldown instead of being ready at once.
    RegisterUltimateUsed(0.0F, 0.0F);
}

void PlayerCombatUltimate::Process() {
    UltimateAction* action = GetCurrentUltimateAction();
    if (action == nullptr) {
        return;
    }
    // The action runs first, so a change it makes to its own state is seen by the check below in
    // the same frame. An armed action is offered a start every frame until the cooldown lets it
    // through.
    action->Process();
    if (action->Activated() && !action->Engaged()) {
        ActivateUltimateWeapon();
    }
}

void PlayerCombatUltimate::ActivateUltimateWeapon() {
    if (lastUltimateUseTime_ + activeUltimateDuration_ + ultimateCooldown_ - Now() > 0.0F) {
        return;
    }
    const UltimateWeaponConfig* config = EquippedConfig();
    UltimateAction* action = GetUltimateAction(config);
    // A non-null action implies a non-null config, since GetUltimateAction returns null for a null
    // one, so the dereference below holds.
    if (action != nullptr && action->CanBeUsed() && !action->Engaged()) {
        action->StartAttack(*config, [this] { ultimateAttackStart_.Raise(); });
    }
}

// In combat the map is not consulted. Outside it, clicks in the hub or the tutorial zone are
// dropped before they reach the action.
void PlayerCombatUltimate::UltimateButtonClick() {
    const bool inCombat = combat_ != nullptr && combat_->InCombat();
    if (services_.mapTypeProvider != nullptr && !inCombat) {
        const MapType map = services_.mapTypeProvider->MapType();
        if (MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone) {
            return;
        }
    }
    UltimateAction* action = GetCurrentUltimateAction();
    if (action == nullptr) {
        return;
    }
    action->OnUltimateClick();
    if (inCombat && animation_ != nullptr) {
        // Read after the click, so the locomotion reflects any state the click has just changed.
        // combat_ is non-null here because inCombat requires it.
        if (const engine::LinearMixerTransition* locomotion = combat_->GetCombatLocomotion()) {
            animation_->PlayLocomotion(*locomotion, 0.0F);
        }
    }
}

// The null checks let this run before Init, when the array is still empty. The action objects
// themselves stay in place.
void PlayerCombatUltimate::Dispose() {
    for (const auto& action : actions_) {
        if (action != nullptr) {
            action->Dispose();
        }
    }
}

}  // namespace game
