#pragma once

#include <cstddef>
#include <string>

#include "config/records/EquipmentConfigs.h"
#include "config/records/ItemPack.h"
#include "config/records/ResourcePack.h"

namespace game {

// A fixed piece of equipment at a quality grade; `amount` is its count as shown.
struct EquipmentPack : ItemPack {
    engine::AssetRef<EquipmentConfig> config;
    QualityGrade qualityGrade;

    // Equal amounts, quality grades and configuration Ids.
    bool Equals(const ItemPack& other) const override;
    std::size_t Hash() const override;

    static void Describe(engine::Schema<EquipmentPack>& s);
};

// `amount` random pieces of one slot (None: any slot) at a quality grade.
struct RandomEquipmentPack : ItemPack {
    ItemType itemType = ItemType::None;
    QualityGrade qualityGrade;

    bool Equals(const ItemPack& other) const override;
    std::size_t Hash() const override;

    static void Describe(engine::Schema<RandomEquipmentPack>& s);
};

// `amount` scrap materials drawn at random, by the preferred-scrap rule when `preferred`.
struct RandomMaterialPack : ItemPack {
    std::string key;
    bool preferred = false;

    bool Equals(const ItemPack& other) const override;
    std::size_t Hash() const override;

    static void Describe(engine::Schema<RandomMaterialPack>& s);
};

// The coins idle scavenging yields in `seconds`.
struct IdleLootPack : ItemPack {
    int seconds = 0;

    bool Equals(const ItemPack& other) const override;
    std::size_t Hash() const override;

    static void Describe(engine::Schema<IdleLootPack>& s);
};

}  // namespace game
