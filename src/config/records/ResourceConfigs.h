#pragma once

#include <string>

#include "config/records/IItemConfig.h"
#include "config/records/ItemType.h"
#include "config/records/QualityNames.h"
#include "config/records/ResourceTypeId.h"
#include "engine/assets/NamedAsset.h"

namespace game {

// Base of every resource configuration, keyed by `key`.
class ResourceBaseConfig : public engine::NamedAsset, public IItemConfig {
public:
    std::string key;
    ResourceTypeId resourceType = ResourceTypeId::Unknown;
    SpriteAddress overrideBackground;

    std::string Key() const override { return key; }
    SpriteAddress OverrideBackground() const override { return overrideBackground; }

    static void Describe(engine::Schema<ResourceBaseConfig>& s);
};

// A plain countable resource.
class ResourceConfig : public ResourceBaseConfig {
public:
    static void Describe(engine::Schema<ResourceConfig>& s);
};

class CurrencyResourceConfig : public ResourceConfig {
public:
    static void Describe(engine::Schema<CurrencyResourceConfig>& s);
};

// Scrap of one equipment slot.
class MaterialResourceConfig : public ResourceBaseConfig {
public:
    ItemType itemType = ItemType::Weapon;

    static void Describe(engine::Schema<MaterialResourceConfig>& s);
};

// A token of one equipment slot and quality.
class TokenResourceConfig : public ResourceBaseConfig {
public:
    ItemType itemType = ItemType::Weapon;
    QualityGrade quality;

    static void Describe(engine::Schema<TokenResourceConfig>& s);
};

}  // namespace game
