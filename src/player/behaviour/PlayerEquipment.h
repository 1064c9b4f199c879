#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/balance/EquipmentBonus.h"
#include "config/balance/QualityGrade.h"
#include "config/records/ItemType.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/IPlayerPlugin.h"

namespace game {

class CombatWeaponConfig;
class EquipmentConfig;
class ICompletedObjectives;
class IConfigsService;
class IEquipmentUpgrade;
class IInventory;
class IPlayerCalculatorFacade;
class IPlayerCoreFacade;
class ISaveDataService;
class ISceneService;
class ITrinketsFacade;
class UltimateWeaponConfig;
struct PlayerEquipmentData;

// What the player wears and carries into battle, the stats and bonuses the worn pieces give,
// and the kinds the player still lacks. Once the combat-power objective is done it reports
// every change of the total combat power.
class PlayerEquipment final : public engine::Component,
                              public IPlayerPlugin,
                              public IPlayerEquipmentPlugin,
                              public engine::IInjectable {
public:
    // The tutorial zone's truck step: changes show from the player's first piece on.
    static constexpr const char* kCombatPowerObjective = "a5193aa0-77e7-532c-a3a5-0e57d2a591a3";

    static void Describe(engine::Schema<PlayerEquipment>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IInventory& inventoryService,
                   IConfigsService& configsService, ITrinketsFacade& trinketsFacade,
                   ISceneService& sceneService, ICompletedObjectives& objectives,
                   IPlayerCalculatorFacade& playerCalculatorFacade, IPlayerCoreFacade& playerCore,
                   IEquipmentUpgrade& equipmentUpgrade);
    // Caches the combat power the first reported change is measured from.
    void Init(PlayerBehaviour& player) override;

    // The upgrade the equipment screens call; every upgrade it makes recomputes combat power.
    IEquipmentUpgrade& EquipmentUpgrade() const { return *equipmentUpgrade_; }
    // The worn ids, in the held inventory record.
    PlayerEquipmentData& EquipmentData() const;
    // The worn piece of the type; none when the slot is empty, stale or its kind is unknown.
    Equipment* GetEquipmentOfType(ItemType type) const;
    std::vector<Equipment*> GatherAllEquippedItems() const override;
    std::vector<const EquipmentConfig*> GatherAllEquipment() const;
    const CombatWeaponConfig* GetWeaponConfig() const;
    const UltimateWeaponConfig* GetCurrentUltimateWeapon() const;
    std::vector<ItemType> GetInventoryEquipmentTypes() const;
    // Kinds neither worn nor held, in declaration order: what loot should favour.
    std::vector<ItemType> GetPriorityEquipmentTypeToDrop() const;

    int GetEquipmentATK(const Equipment& equipment, QualityGrade overrideQuality) const;
    int GetEquipmentHP(const Equipment& equipment, QualityGrade overrideQuality) const;
    std::pair<int, int> GetEquipmentStats(const Equipment& equipment) const override;
    int GetEquipmentATK(const EquipmentConfig& config, QualityGrade quality) const;
    int GetEquipmentHP(const EquipmentConfig& config, QualityGrade quality) const;
    std::pair<int, int> GetEquipmentStats(const EquipmentConfig& config,
                                          QualityGrade quality) const;
    int GetEquipmentCP(const Equipment& equipment) const override;
    int GetEquipmentMaxLevel(const Equipment& equipment, QualityGrade overrideQuality) const;

    // The bonus percent summed over the worn pieces.
    float GetFullEquipmentBonus(EquipmentBonus bonusType) const;
    float GetFireRateMultiplier() const;
    // The damage power-up's multiplier plus the worn damage bonus.
    float GetIncreasedDamageMultiplier() const;
    float GetUltimateCooldownMultiplier() const;
    float GetHarvestToolSpeedMultiplier() const;
    float GetMovementSpeedMultiplier() const override;

    void HandleCombatPowerChange();
    bool ShouldShowCombatPowerChange() const;
    // (old total, new total).
    engine::Event<int, int> OnCombatPowerChanged;

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();

    int combatPower_ = 0;
    ISaveDataService* saveDataService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    ICompletedObjectives* objectives_ = nullptr;
    IPlayerCalculatorFacade* playerCalculatorFacade_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    ITrinketsFacade* trinketsFacade_ = nullptr;
    IEquipmentUpgrade* equipmentUpgrade_ = nullptr;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game
