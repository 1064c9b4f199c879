#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "config/records/ItemPacks.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

enum class RewardType {
    Resource = 0,
    Equipment = 1,
    IdleLoot = 2,
    RandomMaterial = 3,
    RandomEquipment = 4,
};

template <>
struct EnumInfo<RewardType> {
    static constexpr std::array<std::pair<RewardType, std::string_view>, 5> entries{{
        {RewardType::Resource, "Resource"},
        {RewardType::Equipment, "Equipment"},
        {RewardType::IdleLoot, "IdleLoot"},
        {RewardType::RandomMaterial, "RandomMaterial"},
        {RewardType::RandomEquipment, "RandomEquipment"},
    }};
};

// The configuration form of one reward; only the members of its kind are read.
struct RewardPack {
    RewardType rewardType = RewardType::Resource;
    int amount = 0;
    engine::AssetRef<ResourceBaseConfig> resourceConfig;
    engine::AssetRef<EquipmentConfig> equipmentConfig;
    QualityGrade qualityGrade;
    int seconds = 0;
    bool preferred = false;
    ItemType itemType = ItemType::None;

    // The pack of its kind; null, logged, for a type outside the five.
    std::unique_ptr<ItemPack> ToItemPack() const;

    static void Describe(engine::Schema<RewardPack>& s);
};

// A configuration asset naming one resource and an amount.
class ResourcePackConfig : public engine::NamedAsset {
public:
    engine::AssetRef<ResourceConfig> resource;
    int amount = 0;

    static void Describe(engine::Schema<ResourcePackConfig>& s);
};

}  // namespace game
