/*
 * Runs an ultimate that takes two uses: the first lays a charge at the player, the next sets it
 * off. StartAttack chooses between LayCharge and Detonate by whether placedExplosive_ still refers
 * to an object, so that reference, with chargeConfig_, carries the state from one use to the next.
 * Death and equipment events reach the same charge from outside StartAttack, which is why those
 * paths test or clear the reference too.
 */
#include "player/combat/UltimatePlacedExplosive.h"

#include <string>

#include "config/balance/BalanceMath.h"
#include "config/records/UltimateKindConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IExplosionSpawner.h"
#include "player/behaviour/PlacedExplosiveVisuals.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/combat/PlayerCombatUltimate.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"

namespace game {

namespace {

constexpr float kChargeExplosionLifetime = 1.0F;
const engine::Vector3 kParkedCharge{0.0F, 500.0F, 0.0F};

}  // namespace

UltimatePlacedExplosive::UltimatePlacedExplosive(PlayerCombatUltimate& ultimate)
    : UltimateAction(ultimate) {
    if (PlayerBehaviour* player = ultimate.Player()) {
        playerDie_ = engine::ScopedSubscription(player->OnDie(), [this] { OnPlayerDie(); });
    }
    if (IPlayerCoreFacade* core = ultimate.Services().core) {
        IPlayerEquipmentService& equipment = core->Equipment();
        equipment_.Add(equipment.OnEquip(),
                       [this](ItemType type) { ExplodeOnUltimateEquipmentChange(type); });
        equipment_.Add(equipment.OnUnEquip(),
                       [this](ItemType type) { ExplodeOnUltimateEquipmentChange(type); });
    }
}

bool UltimatePlacedExplosive::Serves(const UltimateWeaponConfig& config) const {
    return dynamic_cast<const PlantedExplosiveUltimateWeaponConfig*>(&config) != nullptr;
}

void UltimatePlacedExplosive::StartAttack(const UltimateWeaponConfig& config,
                                          const OnStart& onStart) {
    if (engaged_) {
        return;
    }
    const auto* charge = dynamic_cast<const PlantedExplosiveUltimateWeaponConfig*>(&config);
    if (charge == nullptr) {
        return;
    }
    // Both are set before onStart runs, so a callback that leads back into StartAttack stops at
    // the engaged_ test instead of laying or detonating a second time.
    config_ = &config;
    engaged_ = true;
    if (onStart) {
        onStart();
    }
    if (placedExplosive_) {
        Detonate();
    } else {
        LayCharge(*charge);
    }
    Reset();
}

void UltimatePlacedExplosive::LayCharge(const PlantedExplosiveUltimateWeaponConfig& config) {
    const engine::Template* prefab = ultimate_.LoadTemplate(config.placedExplosivePrefab);
    PlayerBehaviour* player = ultimate_.Player();
    if (prefab == nullptr || config.explosionPrefab.empty()) {
        engine::log::Error("[UltimatePlacedExplosive] The ultimate \"" + config.Id +
                           "\" has no charge or explosion template; nothing is laid");
        return;
    }
    if (player == nullptr) {
        return;
    }
    engine::InstantiateOptions options;
    // Built at the parked position, sized there, and moved to the player only once its radius is
    // set.
    options.position = kParkedCharge;
    options.rotation = engine::Quaternion::identity;
    engine::GameObject* charge = ultimate_.Instantiate(*prefab, options);
    if (charge == nullptr) {
        return;
    }
    // Kept apart from config_ so that Detonate uses the values the charge was laid with, even if
    // another ultimate is equipped by then. Only the pointer is held, so the config must outlive
    // the charge.
    chargeConfig_ = &config;
    placedExplosive_ = charge;
    const float area =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedExplosionArea));
    if (auto* visuals = charge->GetComponentInChildren<PlacedExplosiveVisuals>(true)) {
        // The bonus is a percentage: radius 4 with a bonus of 25 gives 4 * 1.25 = 5.
        visuals->ChangeRadius(config.radius * (1.0F + area / 100.0F));
    }
    charge->transform()->SetPosition(player->transform()->Position());
    if (ISounds* sounds = ultimate_.Services().sounds) {
        sounds->PlayAt(config.placeExplosive, charge->transform()->Position());
    }
}

void UltimatePlacedExplosive::Detonate() {
    engine::GameObject* charge = placedExplosive_.Get();
    if (charge == nullptr || chargeConfig_ == nullptr) {
        return;
    }
    const PlantedExplosiveUltimateWeaponConfig& config = *chargeConfig_;
    const engine::Vector3 at = charge->transform()->Position();
    charge->Destroy();
    // Emptied before the explosion spawns, so a death or equipment event raised by the blast finds
    // no charge to destroy or detonate again.
    placedExplosive_ = nullptr;
    const UltimateServices& services = ultimate_.Services();
    const float powerup = ultimate_.DamagePowerupMultiplier();
    const int base = ultimate_.WeaponDamage(config);
    const float extra =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasePlacedExplosiveDamage));
    // Rounds twice, and the inner rounding can change the result: base 33 with powerup 1.25 is
    // 41.25, rounded to 41, and a bonus of 40 makes it 57.4, so 57. Rounding only once would turn
    // 57.75 into 58.
    const int damage = balance::RoundHalfEven(
        static_cast<float>(balance::RoundHalfEven(powerup * static_cast<float>(base))) *
        (1.0F + extra / 100.0F));
    const float area =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedExplosionArea));
    if (services.explosions != nullptr) {
        services.explosions->SpawnExplosion(
            config.explosionPrefab, config.radius * (1.0F + area / 100.0F),
            kChargeExplosionLifetime, config.knockbackForce, ultimate_.Player(), at, damage);
    }
    if (services.sounds != nullptr) {
        services.sounds->PlayAt(config.explodeExplosive, at);
    }
    ultimate_.RegisterUltimateUsed(0.0F, 0.0F);
}

SpriteAddress UltimatePlacedExplosive::GetCurrentSprite(const UltimateWeaponConfig* config) const {
    // A null config casts to null and so falls through to the base sprite, as does a config of
    // another kind while a charge is lying.
    const auto* charge = dynamic_cast<const PlantedExplosiveUltimateWeaponConfig*>(config);
    if (placedExplosive_ && charge != nullptr) {
        return charge->placedExplosiveIcon;
    }
    return UltimateAction::GetCurrentSprite(config);
}

void UltimatePlacedExplosive::OnPlayerDie() {
    if (engine::GameObject* charge = placedExplosive_.Get()) {
        charge->Destroy();
    }
    placedExplosive_ = nullptr;
    Reset();
}

void UltimatePlacedExplosive::ExplodeOnUltimateEquipmentChange(ItemType type) {
    if (type != ItemType::Ultimate || !placedExplosive_) {
        return;
    }
    PlayerEquipment* equipment = ultimate_.EquipmentPlugin();
    const UltimateWeaponConfig* equipped =
        equipment != nullptr ? equipment->GetCurrentUltimateWeapon() : nullptr;
    // Compares by address. With a charge from ultimate A, taking A off leaves no current ultimate
    // and the charge stays; putting A back matches chargeConfig_ and it still stays; equipping B
    // detonates it with A's values.
    if (equipped != nullptr && equipped != chargeConfig_) {
        Detonate();
    }
}

void UltimatePlacedExplosive::Dispose() {
    equipment_.Clear();
}

}  // namespace game
