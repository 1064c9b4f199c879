/*
 * Fills five labels, each pairing a player's current value with the summed bonus of the worn
 * equipment. Opening the dialog or unfolding the section leads to Refresh, which looks up the
 * player afresh, adds up the bonuses through the upgrade balance and writes the lines. Nothing is
 * cached between refreshes, so the labels show the state at the last one.
 */
#include "debug/panel/ItemStatsInfoDebug.h"

#if ASHCAMP_DEBUG_TOOLS

#include "config/IConfigsService.h"
#include "config/balance/EquipmentBonus.h"
#include "config/balance/UpgradeBalance.h"
#include "engine/di/Instantiator.h"
#include "engine/format/NumberText.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "persistence/records/ItemRecords.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/PlayerCombat.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game::debugpanel {

namespace {

// A label missing from the template is skipped, so the others still get their text.
void Write(const engine::Ref<engine::Text>& target, const std::string& text) {
    if (engine::Text* label = target.Get()) {
        label->SetText(text);
    }
}

// Name "HEALTH", total "120", sign "+" and bonus 15 read as HEALTH (120) +15%, with the bonus in
// green. The sign is text only: a reduction is passed as a positive number with "-".
std::string Line(const char* name, const std::string& total, const char* sign, int bonus) {
    return std::string(name) + " (" + total + ") <color=green>" + sign +
           engine::FormatInteger(bonus) + "%</color>";
}

}  // namespace

void ItemStatsInfoDebug::Describe(engine::Schema<ItemStatsInfoDebug>& s) {
    s.Base<DebugFoldout>();
    s.Field("healthBonusText", &ItemStatsInfoDebug::healthBonusText);
    s.Field("moveSpeedBonusText", &ItemStatsInfoDebug::moveSpeedBonusText);
    s.Field("fireRateBonusText", &ItemStatsInfoDebug::fireRateBonusText);
    s.Field("harvestSpeedBonusText", &ItemStatsInfoDebug::harvestSpeedBonusText);
    s.Field("ultimateCooldownBonusText", &ItemStatsInfoDebug::ultimateCooldownBonusText);
}

void ItemStatsInfoDebug::InjectFrom(engine::IInstantiator& instantiator) {
    DebugFoldout::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ItemStatsInfoDebug::ConstructItemStats);
}

void ItemStatsInfoDebug::ConstructItemStats(IConfigsService& configsService,
                                            IPlayerCalculatorFacade& playerCalculatorFacade) {
    configs_ = &configsService;
    calculator_ = &playerCalculatorFacade;
}

void ItemStatsInfoDebug::OnDialogOpen() {
    DebugFoldout::OnDialogOpen();
    // Runs even when the section is folded, so the labels are filled before it is first unfolded.
    Refresh();
}

void ItemStatsInfoDebug::OnFolded(bool isExpanded) {
    DebugFoldout::OnFolded(isExpanded);
    // Folding hides the labels, so the work is spared then.
    if (isExpanded) {
        Refresh();
    }
}

void ItemStatsInfoDebug::Refresh() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    PlayerEquipment* equipment = player != nullptr ? player->GetPlugin<PlayerEquipment>() : nullptr;
    // The player or its equipment may be absent, and the services are null before injection. The
    // labels then keep their earlier text.
    if (equipment == nullptr || configs_ == nullptr || calculator_ == nullptr) {
        return;
    }
    const UpgradeBalance& balance = configs_->RemoteGameConfig().upgradeBalance;
    const std::vector<Equipment*> worn = equipment->GatherAllEquippedItems();
    // Adds the percentages of the worn pieces that have the bonus: 5 and 10 give 15, with no
    // compounding. Empty slots may come as null and are skipped.
    const auto sum = [&](EquipmentBonus bonus) {
        int total = 0;
        for (const Equipment* item : worn) {
            if (item != nullptr && item->HasBonus(bonus)) {
                total += balance.GetTotalBonus(bonus, item->BonusStates());
            }
        }
        return total;
    };
    const PlayerHarvesting* harvesting = player->GetPlugin<PlayerHarvesting>();
    const PlayerCombat* combat = player->GetPlugin<PlayerCombat>();
    // Harvesting and combat are optional here: a missing part shows 0 and does not hold back the
    // other lines.
    const float harvestSpeed = harvesting != nullptr ? harvesting->GetFinalSpeed() : 0.0F;
    const float cooldown =
        combat != nullptr ? combat->Ultimate().GetUltimateWeaponCooldown() : 0.0F;
    Write(healthBonusText, Line("HEALTH", engine::FormatInteger(calculator_->GetTotalHealth()), "+",
                                sum(EquipmentBonus::HpIncrease)));
    Write(moveSpeedBonusText,
          Line("MOVE SPEED", engine::FormatRoundTrip(equipment->GetMovementSpeedMultiplier()), "+",
               sum(EquipmentBonus::MovementSpeedIncrease)));
    Write(fireRateBonusText,
          Line("FIRE RATE", engine::FormatRoundTrip(equipment->GetFireRateMultiplier()), "+",
               sum(EquipmentBonus::FireRateIncrease)));
    Write(harvestSpeedBonusText, Line("HARVEST SPEED", engine::FormatRoundTrip(harvestSpeed), "+",
                                      sum(EquipmentBonus::HarvestSpeedIncrease)));
    // The one stat where less is better, hence the minus sign before the summed decrease; the "s"
    // marks the total as seconds.
    Write(ultimateCooldownBonusText,
          Line("ULTIMATE COOLDOWN TIME", engine::FormatRoundTrip(cooldown) + "s", "-",
               sum(EquipmentBonus::UltimateCooldownDecrease)));
}

}  // namespace game::debugpanel

#endif
