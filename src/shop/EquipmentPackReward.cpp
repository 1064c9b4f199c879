/*
 * Fills a reward cell for random equipment in two ways: a pack gives the amount, the icon of its
 * equipment type and the tooltip, while a quality gives the amount and the tooltip. Construct has
 * to run before a pack's icon can be looked up.
 */
#include "shop/EquipmentPackReward.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ItemPacks.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/widgets/EquipmentRewardTooltip.h"

namespace game {

void EquipmentPackReward::Describe(engine::Schema<EquipmentPackReward>& s) {
    s.Field("iconImage", &EquipmentPackReward::iconImage);
    s.Field("amountText", &EquipmentPackReward::amountText);
    s.Field("tooltip", &EquipmentPackReward::tooltip);
}

void EquipmentPackReward::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EquipmentPackReward::Construct);
}

void EquipmentPackReward::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

void EquipmentPackReward::Setup(const RandomEquipmentPack& pack) {
    ShowAmount(pack.amount);
    // The lookup can stop at the service, the database or the decoration record. An empty address
    // is then stored, so a reused cell does not go on reporting the icon of its last pack.
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    icon_ =
        decoration != nullptr ? decoration->GetEquipmentTypeIcon(pack.itemType) : SpriteAddress();
    ShowSprite(iconImage.Get(), icon_);
    if (EquipmentRewardTooltip* hint = tooltip.Get()) {
        hint->Setup(pack);
    }
}

// Needs no configuration: the quality goes straight to the tooltip.
void EquipmentPackReward::Setup(ItemQuality quality, int amount) {
    ShowAmount(amount);
    if (EquipmentRewardTooltip* hint = tooltip.Get()) {
        hint->Setup(quality);
    }
}

void EquipmentPackReward::ShowAmount(int amount) {
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

}  // namespace game
