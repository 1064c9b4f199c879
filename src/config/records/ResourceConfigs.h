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

    static void Describe(engine::Schema<ResourceBaseConfig>& s) {
        s.Base<engine::NamedAsset>();
        s.Field("key", &ResourceBaseConfig::key);
        s.Field("resourceType", &ResourceBaseConfig::resourceType);
        s.Field("overrideBackground", &ResourceBaseConfig::overrideBackground);
        s.Implements<IItemConfig>();
    }
};

// A plain countable resource.
class ResourceConfig : public ResourceBaseConfig {
public:
    static void Describe(engine::Schema<ResourceConfig>& s) { s.Base<ResourceBaseConfig>(); }
};

class CurrencyResourceConfig : public ResourceConfig {
public:
    static void Describe(engine::Schema<CurrencyResourceConfig>& s) { s.Base<ResourceConfig>(); }
};

// Scrap of one equipment slot.
class MaterialResourceConfig : public ResourceBaseConfig {
public:
    ItemType itemType = ItemType::Weapon;

    static void Describe(engine::Schema<MaterialResourceConfig>& s) {
        s.Base<ResourceBaseConfig>();
        s.Field("itemType", &MaterialResourceConfig::itemType);
    }
};

// A token of one equipment slot and quality.
class TokenResourceConfig : public ResourceBaseConfig {
public:
    ItemType itemType = ItemType::Weapon;
    QualityGrade quality;

    static void Describe(engine::Schema<TokenResourceConfig>& s) {
        s.Base<ResourceBaseConfig>();
        s.Field("itemType", &TokenResourceConfig::itemType);
        s.Field("quality", &TokenResourceConfig::quality);
    }
};

}  // namespace game
