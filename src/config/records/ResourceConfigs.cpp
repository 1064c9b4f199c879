/*
 * Describes the family of resource records to the schema, repairs enum values after reading, and
 * defines how two records compare and hash. The shared fields and checks sit in
 * ResourceBaseConfig, and a derived kind names its base and then adds its own fields. Comparison
 * works the same way: an override first confirms the other record's kind, then runs the base
 * comparison, then looks at its own members. Repairs run after the fields are filled, so the log
 * messages can name the record by its key.
 */
#include "config/records/ResourceConfigs.h"

#include <functional>

#include "config/records/KnownEnumValue.h"
#include "engine/math/HashCombine.h"

namespace game {

namespace {

std::string AssetText(const ResourceBaseConfig& config) {
    return "Resource config \"" + config.key + "\"";
}

void KeepKnownBaseValues(ResourceBaseConfig& config) {
    KeepKnownValue(config.tier, ResourceTier::Tier1, AssetText(config), "tier");
    KeepKnownValue(config.resourceType, ResourceTypeId::Unknown, AssetText(config), "resourceType");
    // Source types are bit flags, so a combination is valid as long as no bit lies outside the
    // mask. With a mask of 7, for example, 9 would leave bit 8 and be rejected.
    if ((static_cast<int>(config.sourceType) & ~kAllSourceTypes) != 0) {
        engine::log::Error(AssetText(config) + ": sourceType " +
                           std::to_string(static_cast<int>(config.sourceType)) +
                           " holds unknown flags; None is used");
        // One unknown bit discards the whole value, including the flags that are known.
        config.sourceType = SourceType::None;
    }
}

}  // namespace

bool ResourceBaseConfig::Equals(const ResourceBaseConfig& other) const {
    return key == other.key && displayName == other.displayName && sprite == other.sprite &&
           widgetBackgroundSprite == other.widgetBackgroundSprite;
}

std::size_t ResourceBaseConfig::Hash() const {
    // Seeding with the object's address makes the hash belong to this one object: a copy hashes
    // differently, and the value does not carry over between runs, so it must not be stored.
    std::size_t seed = std::hash<const void*>{}(this);
    engine::detail::HashCombine(seed, key);
    engine::detail::HashCombine(seed, sprite);
    engine::detail::HashCombine(seed, displayName);
    engine::detail::HashCombine(seed, informationalText);
    engine::detail::HashCombine(seed, inventoryDisplayOrder);
    engine::detail::HashCombine(seed, lootDropScale);
    engine::detail::HashCombine(seed, widgetBackgroundSprite);
    engine::detail::HashCombine(seed, canBeDisplayed);
    engine::detail::HashCombine(seed, overrideBackground);
    return seed;
}

void ResourceBaseConfig::Describe(engine::Schema<ResourceBaseConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("key", &ResourceBaseConfig::key);
    s.Field("tier", &ResourceBaseConfig::tier);
    s.Field("resourceType", &ResourceBaseConfig::resourceType);
    s.Field("sourceType", &ResourceBaseConfig::sourceType);
    s.Field("canBeDisplayed", &ResourceBaseConfig::canBeDisplayed);
    s.Field("sprite", &ResourceBaseConfig::sprite);
    s.Field("displayName", &ResourceBaseConfig::displayName);
    s.Field("widgetBackgroundSprite", &ResourceBaseConfig::widgetBackgroundSprite);
    s.Field("overrideBackground", &ResourceBaseConfig::overrideBackground);
    s.Field("inventoryDisplayOrder", &ResourceBaseConfig::inventoryDisplayOrder);
    s.Field("informationalText", &ResourceBaseConfig::informationalText);
    s.Field("lightRadius", &ResourceBaseConfig::lightRadius);
    s.Field("vfxPrefab", &ResourceBaseConfig::vfxPrefab);
    s.Field("vfxColor", &ResourceBaseConfig::vfxColor);
    s.Field("lootDropScale", &ResourceBaseConfig::lootDropScale);
    s.Field("spawnSpriteSound", &ResourceBaseConfig::spawnSpriteSound);
    s.Field("countSoundSE", &ResourceBaseConfig::countSoundSE);
    // The hook receives the record by reference and corrects it in place.
    s.AfterRead(&KeepKnownBaseValues);
    s.Implements<IItemConfig>();
}

// The cast accepts derived classes as well, so a CurrencyResourceConfig with the same members
// equals a plain ResourceConfig. A record of another kind gives null, and the null check must come
// first because the later terms read through the pointer.
bool ResourceConfig::Equals(const ResourceBaseConfig& other) const {
    const auto* resource = dynamic_cast<const ResourceConfig*>(&other);
    // The qualified name calls the base version directly; an unqualified call would dispatch back
    // to this override and never end.
    return resource != nullptr && ResourceBaseConfig::Equals(other) &&
           destroyedVfx == resource->destroyedVfx &&
           widgetOrderPriority == resource->widgetOrderPriority &&
           countSoundSE == resource->countSoundSE;
}

void ResourceConfig::Describe(engine::Schema<ResourceConfig>& s) {
    s.Base<ResourceBaseConfig>();
    s.Field("destroyedVfx", &ResourceConfig::destroyedVfx);
    s.Field("widgetOrderPriority", &ResourceConfig::widgetOrderPriority);
}

// Currency adds no fields of its own, but it still needs a Describe that names ResourceConfig as
// its base.
void CurrencyResourceConfig::Describe(engine::Schema<CurrencyResourceConfig>& s) {
    s.Base<ResourceConfig>();
}

// Two scraps that share every base member still differ when they belong to different slots.
bool MaterialResourceConfig::Equals(const ResourceBaseConfig& other) const {
    const auto* material = dynamic_cast<const MaterialResourceConfig*>(&other);
    return material != nullptr && ResourceBaseConfig::Equals(other) &&
           itemType == material->itemType;
}

std::size_t MaterialResourceConfig::Hash() const {
    std::size_t seed = ResourceBaseConfig::Hash();
    // The slot takes part in Equals, so it is mixed into the hash too, on top of the base result.
    engine::detail::HashCombine(seed, static_cast<int>(itemType));
    return seed;
}

void MaterialResourceConfig::Describe(engine::Schema<MaterialResourceConfig>& s) {
    s.Base<ResourceBaseConfig>();
    s.Field("itemType", &MaterialResourceConfig::itemType);
    s.AfterRead([](MaterialResourceConfig& config) {
        // Weapon, the member's default, also serves as the fallback for an unknown slot.
        KeepKnownValue(config.itemType, ItemType::Weapon, AssetText(config), "itemType");
    });
}

void TokenResourceConfig::Describe(engine::Schema<TokenResourceConfig>& s) {
    s.Base<ResourceBaseConfig>();
    s.Field("itemType", &TokenResourceConfig::itemType);
    s.Field("quality", &TokenResourceConfig::quality);
    s.AfterRead([](TokenResourceConfig& config) {
        KeepKnownValue(config.itemType, ItemType::Weapon, AssetText(config), "itemType");
        // Quality and grade are checked separately, so a bad grade falls back to GradeI without
        // touching a valid quality.
        KeepKnownValue(config.quality.quality, ItemQuality::Common, AssetText(config),
                       "quality.quality");
        KeepKnownValue(config.quality.grade, Grade::GradeI, AssetText(config), "quality.grade");
    });
}

}  // namespace game
