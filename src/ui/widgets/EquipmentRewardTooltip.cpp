/*
 * Chooses the label and info text for a random equipment reward by its quality. Both getters read
 * the pack stored by the latest Setup, so Setup must come before the tap that asks for them.
 */
#include "ui/widgets/EquipmentRewardTooltip.h"

#include <string>

#include "foundation/utils/Constants.h"

namespace game {

void EquipmentRewardTooltip::Setup(ItemQuality itemQuality) {
    // Starting from a fresh pack clears what an earlier Setup left, such as an amount, when the
    // widget is reused.
    itemConfig_ = RandomEquipmentPack();
    itemConfig_.qualityGrade.quality = itemQuality;
}

void EquipmentRewardTooltip::Setup(int amount) {
    itemConfig_ = RandomEquipmentPack();
    itemConfig_.amount = amount;
}

std::string EquipmentRewardTooltip::GetLabelString() {
    switch (itemConfig_.qualityGrade.quality) {
        case ItemQuality::Great:
            return Localized("RANDOM_GREAT_EQUIPMENT_KEY");
        case ItemQuality::Powerful:
            return Localized("RANDOM_POWERFUL_EQUIPMENT_KEY");
        default:
            return Localized("RANDOM_EQUIPMENT_KEY");
    }
}

std::string EquipmentRewardTooltip::GetInfoString() {
    switch (itemConfig_.qualityGrade.quality) {
        case ItemQuality::Great:
            return Localized(std::string(Constants::Tooltips::RANDOM_GREAT_EQUIPMENT_INFO));
        case ItemQuality::Powerful:
            return Localized(std::string(Constants::Tooltips::RANDOM_POWERFUL_EQUIPMENT_INFO));
        default:
            // Only this branch passes the amount, as value 0 of the text: an amount of 3 goes in
            // as "3".
            return Localized(std::string(Constants::Tooltips::RANDOM_EQUIPMENT_INFO),
                             std::to_string(itemConfig_.amount));
    }
}

}  // namespace game
