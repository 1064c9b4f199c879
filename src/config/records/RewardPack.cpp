#include "config/records/RewardPack.h"

#include "engine/core/Log.h"

namespace game {

std::unique_ptr<ItemPack> RewardPack::ToItemPack() const {
    switch (rewardType) {
        case RewardType::Resource: {
            auto pack = std::make_unique<ResourcePack>();
            pack->amount = amount;
            pack->resource = resourceConfig;
            return pack;
        }
        case RewardType::Equipment: {
            auto pack = std::make_unique<EquipmentPack>();
            pack->amount = amount;
            pack->config = equipmentConfig;
            pack->qualityGrade = qualityGrade;
            return pack;
        }
        case RewardType::IdleLoot: {
            auto pack = std::make_unique<IdleLootPack>();
            pack->amount = amount;
            pack->seconds = seconds;
            return pack;
        }
        case RewardType::RandomMaterial: {
            auto pack = std::make_unique<RandomMaterialPack>();
            pack->amount = amount;
            pack->preferred = preferred;
            return pack;
        }
        case RewardType::RandomEquipment: {
            auto pack = std::make_unique<RandomEquipmentPack>();
            pack->amount = amount;
            pack->itemType = itemType;
            pack->qualityGrade = qualityGrade;
            return pack;
        }
    }
    engine::log::Error(EnumText(rewardType) + " not implemented");
    return nullptr;
}

void RewardPack::Describe(engine::Schema<RewardPack>& s) {
    s.Field("rewardType", &RewardPack::rewardType);
    s.Field("amount", &RewardPack::amount).AtLeast(0);
    s.Field("resourceConfig", &RewardPack::resourceConfig);
    s.Field("equipmentConfig", &RewardPack::equipmentConfig);
    s.Field("qualityGrade", &RewardPack::qualityGrade);
    s.Field("seconds", &RewardPack::seconds);
    s.Field("preferred", &RewardPack::preferred);
    s.Field("itemType", &RewardPack::itemType);
}

void ResourcePackConfig::Describe(engine::Schema<ResourcePackConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("resource", &ResourcePackConfig::resource);
    s.Field("amount", &ResourcePackConfig::amount).AtLeast(0);
}

}  // namespace game
