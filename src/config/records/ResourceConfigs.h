#pragma once

#include <cstddef>
#include <string>

#include "config/records/IItemConfig.h"
#include "config/records/ItemType.h"
#include "config/records/QualityNames.h"
#include "config/records/ResourceTier.h"
#include "config/records/ResourceTypeId.h"
#include "config/records/SourceType.h"
#include "engine/assets/NamedAsset.h"
#include "engine/math/Color.h"

namespace game {

// A sound event named by its asset address; empty for none.
using SoundEventAddress = std::string;

// Base of every resource configuration, keyed by `key`; lookups by key take the first.
class ResourceBaseConfig : public engine::NamedAsset, public IItemConfig {
public:
    std::string key;
    ResourceTier tier = ResourceTier::Tier1;
    ResourceTypeId resourceType = ResourceTypeId::Unknown;
    SourceType sourceType = SourceType::None;
    bool canBeDisplayed = true;
    SpriteAddress sprite;
    // Localization key of the name.
    std::string displayName;
    SpriteAddress widgetBackgroundSprite;
    SpriteAddress overrideBackground;
    int inventoryDisplayOrder = 100;
    std::string informationalText = "INFO_TEXT";
    float lightRadius = 1.5f;
    // Template address of the world drop's effect.
    std::string vfxPrefab;
    engine::Color vfxColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    float lootDropScale = 0.85f;
    SoundEventAddress spawnSpriteSound;
    SoundEventAddress countSoundSE;

    std::string Key() const override { return key; }
    std::string Name() const override { return displayName; }
    SpriteAddress Icon() const override { return sprite; }
    ItemType Type() const override { return ItemType::Resource; }
    SourceType Source() const override { return sourceType; }
    SpriteAddress OverrideBackground() const override { return overrideBackground; }

    // Key, display name, sprite and widget background; kinds add their own members.
    virtual bool Equals(const ResourceBaseConfig& other) const;
    // Differs between two assets even with equal members.
    virtual std::size_t Hash() const;

    static void Describe(engine::Schema<ResourceBaseConfig>& s);
};

// A plain countable resource.
class ResourceConfig : public ResourceBaseConfig {
public:
    // Template address of the effect of a destroyed world object of this kind.
    std::string destroyedVfx;
    int widgetOrderPriority = 0;

    bool Equals(const ResourceBaseConfig& other) const override;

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

    bool Equals(const ResourceBaseConfig& other) const override;
    std::size_t Hash() const override;

    static void Describe(engine::Schema<MaterialResourceConfig>& s);
};

// A token of one equipment slot and quality; it counts as an item of its slot.
class TokenResourceConfig : public ResourceBaseConfig {
public:
    ItemType itemType = ItemType::Weapon;
    QualityGrade quality;

    ItemType Type() const override { return itemType; }

    static void Describe(engine::Schema<TokenResourceConfig>& s);
};

}  // namespace game
