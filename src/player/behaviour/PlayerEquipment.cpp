/*
 * Answers questions about the worn and held equipment by reading the save record, the inventory
 * and the remote balance at each call, so nothing about the pieces is cached here. The one
 * remembered value is the total combat power, which Init stores and HandleCombatPowerChange
 * compares with a fresh total. Construct must run first, since it fills the pointers used
 * throughout and subscribes to the events that may move that total. The subscriptions are dropped
 * when a scene change starts or the component is destroyed.
 */
#include "player/behaviour/PlayerEquipment.h"

#include <algorithm>
#include <cstdint>

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/UltimateWeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/InventorySaveData.h"
#include "player/behaviour/EquipmentStatValues.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {
namespace {

bool Contains(const std::vector<ItemType>& types, ItemType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

void PlayerEquipment::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerEquipment::Construct);
}

void PlayerEquipment::Construct(ISaveDataService& saveDataService, IInventory& inventoryService,
                                IConfigsService& configsService, ITrinketsFacade& trinketsFacade,
                                ISceneService& sceneService, ICompletedObjectives& objectives,
                                IPlayerCalculatorFacade& playerCalculatorFacade,
                                IPlayerCoreFacade& playerCore,
                                IEquipmentUpgrade& equipmentUpgrade) {
    saveDataService_ = &saveDataService;
    inventory_ = &inventoryService;
    configsService_ = &configsService;
    trinketsFacade_ = &trinketsFacade;
    sceneService_ = &sceneService;
    objectives_ = &objectives;
    playerCalculatorFacade_ = &playerCalculatorFacade;
    playerCore_ = &playerCore;
    equipmentUpgrade_ = &equipmentUpgrade;
    Subscribe();
}

void PlayerEquipment::Subscribe() {
    // The events carry different arguments, or none, so one generic handler accepts and ignores
    // whatever they pass. It recomputes the total itself instead of relying on the event's data.
    const auto watch = [this](auto&&...) { HandleCombatPowerChange(); };
    subscriptions_.emplace_back(trinketsFacade_->OnTrinketUpgraded(), watch);
    subscriptions_.emplace_back(trinketsFacade_->OnCharmUpgraded(), watch);
    subscriptions_.emplace_back(playerCore_->Stats().OnStatsRefreshed(), watch);
    subscriptions_.emplace_back(playerCore_->Equipment().OnEquip(), watch);
    subscriptions_.emplace_back(playerCore_->Equipment().OnUnEquip(), watch);
    subscriptions_.emplace_back(equipmentUpgrade_->OnEquipmentUpgrade(), watch);
    subscriptions_.emplace_back(sceneService_->OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

void PlayerEquipment::Unsubscribe() {
    // Cleared later: this may run inside one of the handlers being removed.
    for (engine::ScopedSubscription& subscription : subscriptions_) {
        subscription.Reset();
    }
}

void PlayerEquipment::Init(PlayerBehaviour&) {
    // This is the baseline for the first comparison. Left at 0, the first report would show the
    // whole total as a gain.
    combatPower_ = playerCalculatorFacade_->GetTotalCombatPower();
}

PlayerEquipmentData& PlayerEquipment::EquipmentData() const {
    return saveDataService_->LoadData<InventorySaveData>()->playerEquipmentData;
}

Equipment* PlayerEquipment::GetEquipmentOfType(ItemType type) const {
    return EquipmentData().GetEquipmentOfType(type, *inventory_).first;
}

std::vector<Equipment*> PlayerEquipment::GatherAllEquippedItems() const {
    std::vector<Equipment*> worn;
    // Asks for each type in turn, so the result follows the enum's order and holds at most one
    // piece per type. Empty slots are left out, and callers can use the pointers without a null
    // check.
    for (const ItemType type : EnumValues<ItemType>()) {
        if (Equipment* item = GetEquipmentOfType(type)) {
            worn.push_back(item);
        }
    }
    return worn;
}

std::vector<const EquipmentConfig*> PlayerEquipment::GatherAllEquipment() const {
    std::vector<const EquipmentConfig*> configs;
    for (const Equipment* item : GatherAllEquippedItems()) {
        configs.push_back(item->Config());
    }
    return configs;
}

const CombatWeaponConfig* PlayerEquipment::GetWeaponConfig() const {
    const Equipment* weapon = GetEquipmentOfType(ItemType::Weapon);
    // The result is nullptr both for an empty slot and for a worn piece whose config is of another
    // class, so callers cannot tell the two apart.
    return weapon != nullptr ? dynamic_cast<const CombatWeaponConfig*>(weapon->Config()) : nullptr;
}

const UltimateWeaponConfig* PlayerEquipment::GetCurrentUltimateWeapon() const {
    const Equipment* ultimate = GetEquipmentOfType(ItemType::Ultimate);
    return ultimate != nullptr ? dynamic_cast<const UltimateWeaponConfig*>(ultimate->Config())
                               : nullptr;
}

std::vector<ItemType> PlayerEquipment::GetInventoryEquipmentTypes() const {
    std::vector<ItemType> types;
    for (const Equipment& item : inventory_->Items()) {
        // Pieces without a config are passed over, and a type is added on its first appearance.
        // The order is that of the inventory: two helmets, a weapon and another helmet give
        // helmet, weapon.
        if (item.Config() != nullptr && !Contains(types, item.Config()->GetType())) {
            types.push_back(item.Config()->GetType());
        }
    }
    return types;
}

std::vector<ItemType> PlayerEquipment::GetPriorityEquipmentTypeToDrop() const {
    // Collected once before the loop, as it walks the whole inventory. A type counts as lacking
    // when both checks fail: a piece in the bag is enough to keep its type off the list even if
    // that slot is empty.
    const std::vector<ItemType> held = GetInventoryEquipmentTypes();
    std::vector<ItemType> lacking;
    for (const ItemType type : EnumValues<ItemType>()) {
        if (GetEquipmentOfType(type) == nullptr && !Contains(held, type)) {
            lacking.push_back(type);
        }
    }
    return lacking;
}

int PlayerEquipment::GetEquipmentATK(const Equipment& equipment,
                                     QualityGrade overrideQuality) const {
    return equipment_stats::Attack(configsService_->RemoteGameConfig().upgradeBalance, equipment,
                                   overrideQuality);
}

int PlayerEquipment::GetEquipmentHP(const Equipment& equipment,
                                    QualityGrade overrideQuality) const {
    return equipment_stats::Health(configsService_->RemoteGameConfig().upgradeBalance, equipment,
                                   overrideQuality);
}

std::pair<int, int> PlayerEquipment::GetEquipmentStats(const Equipment& equipment) const {
    // Attack comes first and health second, here and in the config overload. GetEquipmentCP
    // unpacks the pair in that order.
    return {GetEquipmentATK(equipment, QualityGrade::Default()),
            GetEquipmentHP(equipment, QualityGrade::Default())};
}

int PlayerEquipment::GetEquipmentATK(const EquipmentConfig& config, QualityGrade quality) const {
    return equipment_stats::Attack(configsService_->RemoteGameConfig().upgradeBalance, config,
                                   quality);
}

int PlayerEquipment::GetEquipmentHP(const EquipmentConfig& config, QualityGrade quality) const {
    return equipment_stats::Health(configsService_->RemoteGameConfig().upgradeBalance, config,
                                   quality);
}

std::pair<int, int> PlayerEquipment::GetEquipmentStats(const EquipmentConfig& config,
                                                       QualityGrade quality) const {
    return {GetEquipmentATK(config, quality), GetEquipmentHP(config, quality)};
}

int PlayerEquipment::GetEquipmentCP(const Equipment& equipment) const {
    const CombatBalance& balance = configsService_->RemoteGameConfig().combatBalance;
    const auto [attack, health] = GetEquipmentStats(equipment);
    // Each product is widened to 64 bits before the multiplication, and the sum is narrowed at the
    // end. An attack of 1,000,000 at 3,000 points each makes 3,000,000,000, which a 32-bit int
    // cannot hold.
    return balance::SaturateToInt(static_cast<std::int64_t>(attack) * balance.cpPerAtk +
                                  static_cast<std::int64_t>(health) * balance.cpPerHp);
}

int PlayerEquipment::GetEquipmentMaxLevel(const Equipment& equipment,
                                          QualityGrade overrideQuality) const {
    return configsService_->RemoteGameConfig()
        .upgradeBalance.GetUpgradeValues(equipment_stats::QualityOf(equipment, overrideQuality))
        .maxLevel;
}

float PlayerEquipment::GetFullEquipmentBonus(EquipmentBonus bonusType) const {
    const UpgradeBalance& balance = configsService_->RemoteGameConfig().upgradeBalance;
    // Percentages add up and do not compound: pieces giving 10 and 5 yield 15. With nothing worn
    // the sum is 0, which leaves the multipliers built as 1 plus or minus the bonus at exactly 1.
    float total = 0.0F;
    for (const Equipment* item : GatherAllEquippedItems()) {
        total += static_cast<float>(balance.GetTotalBonus(bonusType, item->BonusStates()));
    }
    return total;
}

float PlayerEquipment::GetFireRateMultiplier() const {
    // The bonus is in percent, so 25 gives 1.25.
    return 1.0F + GetFullEquipmentBonus(EquipmentBonus::FireRateIncrease) / 100.0F;
}

float PlayerEquipment::GetIncreasedDamageMultiplier() const {
    // The worn bonus is added to the power-up's multiplier, not multiplied with it: a power-up of
    // 2 and a bonus of 50 percent give 2.5, not 3.
    return playerCore_->Stats().GetDamagePowerupMultiplier() +
           GetFullEquipmentBonus(EquipmentBonus::IncreasedDamage) / 100.0F;
}

float PlayerEquipment::GetUltimateCooldownMultiplier() const {
    // Subtracts, because a larger bonus means a shorter wait: 20 percent gives 0.8.
    return 1.0F - GetFullEquipmentBonus(EquipmentBonus::UltimateCooldownDecrease) / 100.0F;
}

float PlayerEquipment::GetHarvestToolSpeedMultiplier() const {
    return 1.0F + GetFullEquipmentBonus(EquipmentBonus::HarvestSpeedIncrease) / 100.0F;
}

float PlayerEquipment::GetMovementSpeedMultiplier() const {
    // PlayerBehaviour::Speeds reports this value together with the harvest tool one.
    return 1.0F + GetFullEquipmentBonus(EquipmentBonus::MovementSpeedIncrease) / 100.0F;
}

bool PlayerEquipment::ShouldShowCombatPowerChange() const {
    return objectives_->IsObjectiveCompleted(kCombatPowerObjective);
}

void PlayerEquipment::HandleCombatPowerChange() {
    // While the objective is open the stored total is left alone, so changes made in the meantime
    // end up in the first report. With 100 at Init, 140 while gated and 150 at the first event
    // after completion, listeners get (100, 150).
    if (!ShouldShowCombatPowerChange()) {
        return;
    }
    const int current = playerCalculatorFacade_->GetTotalCombatPower();
    // Many of the watched events leave the total as it was, and those stay silent.
    if (current == combatPower_) {
        return;
    }
    const int previous = combatPower_;
    // Stored before raising, so a handler that sets off another check is compared with the new
    // total and does not cause the same report again.
    combatPower_ = current;
    OnCombatPowerChanged.Raise(previous, current);
}

}  // namespace game
