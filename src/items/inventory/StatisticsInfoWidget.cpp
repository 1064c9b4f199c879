/*
 * Fills a panel with the player's combat statistics and opens it from a button tap. A tap on
 * CpTooltip calls Show, which refreshes the values and then animates the panel in at the button's
 * transform. RefreshValues reads the calculator facade, the player's stats, the remote balance and
 * the saved inventory, and writes its results as rows taken from two pools. Each pool is reset
 * before its first row is taken, so the order of Row calls is the order in which rows are
 * requested. Construct must supply the services first; until then a refresh does nothing.
 */
#include "items/inventory/StatisticsInfoWidget.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "ui/hud/StatDisplay.h"

namespace game {

namespace {

// Compared with the config's Id in GetEquipmentBonusLabel, where a match selects a separate
// fire-rate label.
constexpr std::string_view kCrossbowId = "b75138e6-1662-44b4-930f-3e304e68ab58";

// A reference that yields no object is skipped, so one unassigned text does not stop the rest of
// the panel from filling.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get()) {
        live->SetText(value);
    }
}

// Takes a fraction, not a percentage: 0.25 becomes 25 before formatting and ends as "25%". No plus
// sign is added here; IncreaseText puts it in front.
std::string Percent(float value) {
    return Extensions::ToPrettyNumber(value * 100.0F) + "%";
}

}  // namespace

void StatisticsInfoWidget::Describe(engine::Schema<StatisticsInfoWidget>& s) {
    s.Base<InfoWidget>();
    s.Field("atkText", &StatisticsInfoWidget::atkText);
    s.Field("hpText", &StatisticsInfoWidget::hpText);
    s.Field("combatModifierPool", &StatisticsInfoWidget::combatModifierPool);
    s.Field("otherBonusesPool", &StatisticsInfoWidget::otherBonusesPool);
}

void StatisticsInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    InfoWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &StatisticsInfoWidget::Construct);
}

// The services are kept as plain pointers and not owned, so they must outlive the widget. All six
// are set together, which lets RefreshValues test just one of them.
void StatisticsInfoWidget::Construct(IConfigsService& configsService, IInventory& inventory,
                                     ILocalizationService& localizationService,
                                     IPlayerCalculatorFacade& playerCalculatorFacade,
                                     IPlayerCoreFacade& playerCore,
                                     ISaveDataService& saveDataService) {
    configsService_ = &configsService;
    inventory_ = &inventory;
    localizationService_ = &localizationService;
    playerCalculatorFacade_ = &playerCalculatorFacade;
    playerCore_ = &playerCore;
    saveDataService_ = &saveDataService;
}

// The refresh comes before the animation so that the panel appears with current numbers. A stat
// that changes later is not picked up until RefreshValues runs again.
void StatisticsInfoWidget::Show(engine::Transform& target) {
    RefreshValues();
    AnimateShow(target);
}

// Returns a localization key, not display text; Row translates it.
std::string StatisticsInfoWidget::GetEquipmentBonusLabel(EquipmentBonus bonus,
                                                         const EquipmentConfig* config) {
    switch (bonus) {
        case EquipmentBonus::AtkIncrease:
            return "EQUIPMENT_BONUS_ATK";
        case EquipmentBonus::HpIncrease:
            return "EQUIPMENT_BONUS_HP";
        case EquipmentBonus::FireRateIncrease:
            // The config matters for this bonus alone, and a null one falls back to the general
            // key.
            return config != nullptr && config->Id == kCrossbowId
                       ? "EQUIPMENT_BONUS_FIRE_RATE_CROSSBOW"
                       : "EQUIPMENT_BONUS_FIRE_RATE";
        case EquipmentBonus::UltimateCooldownDecrease:
            return "EQUIPMENT_BONUS_ULTIMATE_COOLDOWN";
        case EquipmentBonus::HarvestSpeedIncrease:
            return "EQUIPMENT_BONUS_HARVEST_SPEED";
        case EquipmentBonus::MovementSpeedIncrease:
            return "EQUIPMENT_BONUS_MOVEMENT_SPEED";
        case EquipmentBonus::IncreasedExplosionArea:
            return "EQUIPMENT_BONUS_EXPLOSION_AREA";
        // Two bonuses share this key, yet DisplayEquipmentRewards still totals them separately
        // because it compares bonuses, not labels.
        case EquipmentBonus::IncreasedExplosionDamage:
        case EquipmentBonus::IncreasePlacedExplosiveDamage:
            return "EQUIPMENT_BONUS_EXPLOSION_DAMAGE";
        case EquipmentBonus::IncreasedDroneDamage:
            return "EQUIPMENT_BONUS_DRONE_DAMAGE";
        case EquipmentBonus::IncreasedDroneFireRate:
            return "EQUIPMENT_BONUS_DRONE_FIRE_RATE";
        case EquipmentBonus::IncreasedAdrenalineDuration:
            return "EQUIPMENT_BONUS_ADRENALINE_DURATION";
        case EquipmentBonus::IncreasedAdrenalinePower:
            return "EQUIPMENT_BONUS_ADRENALINE_POWER";
        case EquipmentBonus::IncreasedDamage:
            return "EQUIPMENT_BONUS_DAMAGE";
        case EquipmentBonus::IncreasedDroneDuration:
            return "EQUIPMENT_BONUS_DRONE_DURATION";
        default:
            return "";
    }
}

std::string StatisticsInfoWidget::IncreaseText(float fraction) {
    return fraction != 0.0F ? "+" + Percent(fraction) : "-";
}

// The cast drops the fraction instead of rounding, in line with the whole armor value
// RefreshValues uses for the damage reduction.
std::string StatisticsInfoWidget::WholeStatText(float stat) {
    return stat != 0.0F ? "+" + std::to_string(static_cast<int>(stat)) : "-";
}

std::string StatisticsInfoWidget::StatText(float stat) {
    return stat != 0.0F ? "+" + Extensions::ToPrettyNumber(stat) : "-";
}

// Without a pool, or when the pool gives no StatDisplay, the row is left out. The localization
// service is used unchecked, so callers must run after Construct.
void StatisticsInfoWidget::Row(GameObjectPool* pool, const std::string& key,
                               const std::string& value) {
    StatDisplay* row = pool != nullptr ? pool->Take<StatDisplay>() : nullptr;
    if (row != nullptr) {
        row->Setup(localizationService_->GetLocalizedString(key), value);
    }
}

void StatisticsInfoWidget::RefreshValues() {
    // Before Construct every service pointer is null, and the code below dereferences them without
    // further checks.
    if (configsService_ == nullptr) {
        return;
    }
    SetText(atkText, std::to_string(playerCalculatorFacade_->GetCombatPowerFromAttack()));
    SetText(hpText, std::to_string(playerCalculatorFacade_->GetCombatPowerFromHealth()));
    const IPlayerStats& stats = playerCore_->Stats();
    const RemoteGameConfig& remote = configsService_->RemoteGameConfig();
    const BonusBalance& bonusBalance = remote.bonusBalance;
    // Crit rate and armor are each shown twice: converted to a percentage among the modifiers, and
    // as the plain stat among the other bonuses.
    const float critRate = stats.GetStat(PlayerStatTypeId::CritRate);
    const float armor = stats.GetStat(PlayerStatTypeId::Armor);

    GameObjectPool* modifiers = combatModifierPool.Get();
    // Rows from the previous refresh are disabled before new ones are taken; otherwise repeated
    // refreshes would add to the old list.
    if (modifiers != nullptr) {
        modifiers->DisableAll(true);
    }
    // Crit rate is a rating, not a chance. It is cut to a whole number and the balance turns it
    // into the fraction shown.
    Row(modifiers, "EQUIPMENT_BONUS_CRIT_CHANGE",
        Percent(bonusBalance.GetCritChance(static_cast<int>(critRate))));
    // The stat holds only the addition to the base multiplier. With a stat of 0.25 and a base of
    // 0.5 the row reads 75%.
    Row(modifiers, "EQUIPMENT_BONUS_CRIT_DAMAGE",
        Percent(stats.GetStat(PlayerStatTypeId::CriticalDamageMultiplier) +
                remote.combatBalance.baseCritDamageMultiplier));
    // The balance returns a multiplier, and its distance from 1 is the resistance. A multiplier of
    // 0.8 gives |0.8 - 1| = 0.2, shown as 20%.
    Row(modifiers, "EQUIPMENT_BONUS_DAMAGE_RESISTANCE",
        Percent(
            std::fabs(bonusBalance.GetDamageReductionMultiplier(static_cast<int>(armor)) - 1.0F)));
    // Without a saved inventory only the equipment rows are missing; the rest of the panel is
    // still filled.
    if (auto record = saveDataService_->LoadData<InventorySaveData>()) {
        // The ultimate's rows are requested before the weapon's. The item passed on may be null,
        // which DisplayEquipmentRewards accepts.
        for (const ItemType type : {ItemType::Ultimate, ItemType::Weapon}) {
            DisplayEquipmentRewards(
                record->playerEquipmentData.GetEquipmentOfType(type, *inventory_).first);
        }
    }

    GameObjectPool* others = otherBonusesPool.Get();
    if (others != nullptr) {
        others->DisableAll(true);
    }
    // There may be no player, or a player without the harvesting plugin. The speed then counts as
    // zero and its row shows a dash.
    PlayerBehaviour* player = playerCore_->PlayerProvider().GetPlayer();
    const PlayerHarvesting* harvesting =
        player != nullptr ? player->GetPlugin<PlayerHarvesting>() : nullptr;
    Row(others, "EQUIPMENT_BONUS_MOVEMENT_SPEED",
        IncreaseText(player != nullptr ? player->Movement().SpeedIncrease() : 0.0F));
    Row(others, "EQUIPMENT_BONUS_HARVEST_SPEED",
        IncreaseText(harvesting != nullptr ? harvesting->SpeedIncrease() : 0.0F));
    Row(others, "EQUIPMENT_BONUS_ITEM_FIND", StatText(stats.GetStat(PlayerStatTypeId::ItemFind)));
    Row(others, "EQUIPMENT_BONUS_CRIT_RATE", StatText(critRate));
    Row(others, "EQUIPMENT_BONUS_ARMOR", WholeStatText(armor));
}

void StatisticsInfoWidget::DisplayEquipmentRewards(const Equipment* equipment) {
    if (equipment == nullptr || equipment->Config() == nullptr) {
        return;
    }
    // The cache is a member reused for both items, so it is emptied first; leftovers from the
    // ultimate would otherwise be counted in the weapon's totals.
    equipmentBonusesCache_.clear();
    equipment->GetBonuses(equipmentBonusesCache_);
    const UpgradeBalance& upgrades = configsService_->RemoteGameConfig().upgradeBalance;
    std::vector<EquipmentBonus> shown;
    // The same bonus can occur several times in the list, but it gets one row at its first
    // occurrence. For attack, health, attack the loop makes two rows, and the third entry is
    // skipped because the attack total was computed over the whole list.
    for (const BonusState& state : equipmentBonusesCache_) {
        if (std::find(shown.begin(), shown.end(), state.bonus) != shown.end()) {
            continue;
        }
        shown.push_back(state.bonus);
        // The total is already in whole percent, so it bypasses Percent, which would multiply it
        // by 100: 15 is shown as "+15%".
        const int total = upgrades.GetTotalBonus(state.bonus, equipmentBonusesCache_);
        Row(combatModifierPool.Get(), GetEquipmentBonusLabel(state.bonus, equipment->Config()),
            "+" + std::to_string(total) + "%");
    }
}

void CpTooltip::Describe(engine::Schema<CpTooltip>& s) {
    s.Base<Button>();
    s.Field("statWidget", &CpTooltip::statWidget);
}

// The base class handles the click first, then the panel opens with this button's own transform as
// its target.
void CpTooltip::ClickPerformed() {
    Button::ClickPerformed();
    if (StatisticsInfoWidget* panel = statWidget.Get()) {
        panel->Show(*transform());
    }
}

}  // namespace game
