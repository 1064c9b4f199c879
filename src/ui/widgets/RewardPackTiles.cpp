#include "ui/widgets/RewardPackTiles.h"

#include <string>

namespace game {

void ResourcePackReward::Describe(engine::Schema<ResourcePackReward>& s) {
    s.Field("amountText", &ResourcePackReward::amountText);
}

void ResourcePackReward::Setup(const SpriteAddress& icon, int amount) {
    icon_ = icon;
    amount_ = amount;
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

void AnyEquipmentPackReward::Describe(engine::Schema<AnyEquipmentPackReward>& s) {
    s.Field("amountText", &AnyEquipmentPackReward::amountText);
}

void AnyEquipmentPackReward::Setup(int amount, std::vector<ItemQuality> qualities) {
    amount_ = amount;
    qualities_ = std::move(qualities);
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

}  // namespace game
