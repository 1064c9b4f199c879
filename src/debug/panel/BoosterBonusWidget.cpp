/*
 * Turns a stat and its raw bonus into a caption: GetValue picks the unit, HeaderText adds the name
 * and colour, and Setup writes the result to the row's text.
 */
#include "debug/panel/BoosterBonusWidget.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/format/NumberText.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TextConversions.h"

namespace game::debugpanel {

void BoosterBonusWidget::Describe(engine::Schema<BoosterBonusWidget>& s) {
    s.Field("headerText", &BoosterBonusWidget::headerText);
}

std::string BoosterBonusWidget::GetValue(PlayerStatTypeId statTypeId, float value) {
    using S = PlayerStatTypeId;
    // The stat decides how the float is read. Flat stats lose their fraction, so 12.9 shows as
    // +12; fractions are scaled to percent, so 0.25 becomes 25; the cooldown stat is already in
    // seconds. A stat not listed here falls to the default and shows no number.
    switch (statTypeId) {
        case S::ItemFind:
        case S::Armor:
        case S::CritRate:
        case S::ATK:
        case S::HP:
            return "+" + engine::FormatInteger(static_cast<std::int64_t>(value));
        case S::MovementSpeed:
        case S::CrondelToolSpeed:
        case S::KillCoins:
        case S::KillPowerup:
        case S::IgnoreUltimateCooldown:
        case S::ExtraEquipmentFromChest:
        case S::KillDropScrap:
        case S::ExtraResources:
        case S::CriticalDamageMultiplier:
        case S::DoubleResourceDamageChance:
        case S::KillDropsGems:
            return "+" + engine::FormatRoundTrip(value * 100.0F) + "%";
        case S::KillDecreaseCooldown:
            return "+" + engine::FormatRoundTrip(value) + "s";
        default:
            return kNoValue;
    }
}

std::string BoosterBonusWidget::HeaderText(PlayerStatTypeId statTypeId, float value) {
    // A stat without an enum name gives an empty name, and the value still follows.
    return Extensions::SplitCamelCase(EnumName(statTypeId).value_or("")) + " <color=green>" +
           GetValue(statTypeId, value) + "</color>";
}

void BoosterBonusWidget::Setup(PlayerStatTypeId statTypeId, float value) {
    if (engine::Text* text = headerText.Get()) {
        text->SetText(HeaderText(statTypeId, value));
    }
}

}  // namespace game::debugpanel

#endif
