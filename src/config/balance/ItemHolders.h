#pragma once

#include <memory>
#include <string>

#include "config/balance/QualityGrade.h"
#include "config/records/ItemType.h"
#include "engine/schema/Schema.h"

namespace game {

class EquipmentConfig;

// A granted reward: so many of what the kind names. Made empty and filled field by field.
struct ItemHolder {
    int count = 0;

    ItemHolder() = default;
    ItemHolder(const ItemHolder&) = default;
    ItemHolder& operator=(const ItemHolder&) = default;
    virtual ~ItemHolder() = default;

    static void Describe(engine::Schema<ItemHolder>& schema);
};

// So many of the resource with this key.
struct ResourceHolder : ItemHolder {
    std::string key;

    static void Describe(engine::Schema<ResourceHolder>& schema);
};

// So many pieces of one equipment kind at a quality grade.
struct EquipmentHolder : ItemHolder {
    QualityGrade qualityGrade;
    std::shared_ptr<const EquipmentConfig> config;
};

// The coins idle scavenging yields in so many seconds.
struct IdleLootHolder : ItemHolder {
    int seconds = 0;
};

// So many scrap materials, drawn by the preferred-scrap rule when `prefered` is set.
struct RandomMaterialHolder : ItemHolder {
    std::string key;
    bool prefered = false;
};

// So many random pieces of one slot (None: any) at a quality grade.
struct RandomEquipmentHolder : ItemHolder {
    ItemType itemType = ItemType::None;
    QualityGrade qualityGrade;
};

}  // namespace game
