/*
 * Describes how equipment records are read and answers which bonus a quality grants. The schema
 * fills the members first, then the registered after-read hooks check the enum values that came
 * from data. The bonus queries read those same members without checking them again. GetType is the
 * virtual point on which the combat test and the item interface rest, so a derived kind changes
 * both by overriding it.
 */
#include "config/records/EquipmentConfigs.h"

#include <utility>

#include "config/records/EquipmentBonusNames.h"
#include "config/records/KnownEnumValue.h"

namespace game {

namespace {

std::string AssetText(const EquipmentConfig& config) {
    return "Equipment config \"" + config.Id + "\"";
}

// Works on the config in place after its fields are read. None is handed over as the fallback
// bonus, the same value the members start with, and the asset text and member name identify the
// place in the data.
void KeepKnownBonuses(EquipmentConfig& config) {
    const std::string asset = AssetText(config);
    // The pairs hold pointers, so the check reaches the config's own members and not copies. Each
    // literal decays to a plain character pointer, which gives the four pairs the one type a
    // braced list needs.
    for (const auto& [bonus, member] :
         {std::pair{&config.greatQualityBonus, "greatQualityBonus"},
          std::pair{&config.powerfulQualityBonus, "powerfulQualityBonus"},
          std::pair{&config.epicQualityBonus, "epicQualityBonus"},
          std::pair{&config.legendaryQualityBonus, "legendaryQualityBonus"}}) {
        KeepKnownValue(*bonus, EquipmentBonus::None, asset, member);
    }
    for (QualityGrade& excluded : config.excludeQualities) {
        KeepKnownValue(excluded.quality, ItemQuality::Common, asset, "excludeQualities.quality");
        KeepKnownValue(excluded.grade, Grade::GradeI, asset, "excludeQualities.grade");
    }
}

}  // namespace

bool EquipmentConfig::IsCombatEquipment() const {
    // The virtual call lets the derived kind decide; a plain EquipmentConfig reports None and so
    // is not combat equipment.
    const ItemType type = GetType();
    return type == ItemType::Weapon || type == ItemType::Gloves || type == ItemType::Ultimate;
}

EquipmentBonus EquipmentConfig::GetEquipmentBonus(ItemQuality quality) const {
    switch (quality) {
        case ItemQuality::Great:
            return greatQualityBonus;
        case ItemQuality::Powerful:
        case ItemQuality::R_Grade_Powerful:
            return powerfulQualityBonus;
        case ItemQuality::Epic:
        case ItemQuality::R_Grade_Epic:
            return epicQualityBonus;
        case ItemQuality::Legendary:
        case ItemQuality::R_Grade_Legendary:
            return legendaryQualityBonus;
        case ItemQuality::Common:
        case ItemQuality::Fine:
            break;
    }
    // Reached for Common and Fine, and also for a number that matches no enumerator, since the
    // switch has no default.
    return EquipmentBonus::None;
}

void EquipmentConfig::GetBonuses(ItemQuality quality, std::vector<BonusState>& result) const {
    // Clearing first lets a caller reuse one vector between calls without old states piling up.
    // The tests below are cumulative and rely on the declared order of ItemQuality: Epic yields
    // the Epic, Powerful and Great states, in that order, and a quality below Great leaves the
    // vector empty.
    result.clear();
    if (quality >= ItemQuality::Legendary) {
        result.push_back({ItemQuality::Legendary, legendaryQualityBonus});
    }
    if (quality >= ItemQuality::Epic) {
        result.push_back({ItemQuality::Epic, epicQualityBonus});
    }
    if (quality >= ItemQuality::Powerful) {
        result.push_back({ItemQuality::Powerful, powerfulQualityBonus});
    }
    if (quality >= ItemQuality::Great) {
        result.push_back({ItemQuality::Great, greatQualityBonus});
    }
}

void EquipmentConfig::Describe(engine::Schema<EquipmentConfig>& s) {
    s.Base<BaseScriptableObject>();
    s.Field("flavorText", &EquipmentConfig::flavorText);
    s.Field("icon", &EquipmentConfig::icon);
    s.Field("overrideBackground", &EquipmentConfig::overrideBackground);
    s.Field("previewModel", &EquipmentConfig::previewModel);
    s.Field("lightRadius", &EquipmentConfig::lightRadius);
    s.Field("excludeQualities", &EquipmentConfig::excludeQualities);
    s.Field("greatQualityBonus", &EquipmentConfig::greatQualityBonus);
    s.Field("powerfulQualityBonus", &EquipmentConfig::powerfulQualityBonus);
    s.Field("epicQualityBonus", &EquipmentConfig::epicQualityBonus);
    s.Field("legendaryQualityBonus", &EquipmentConfig::legendaryQualityBonus);
    s.Field("preparePreviewClip", &EquipmentConfig::preparePreviewClip);
    s.Field("previewLoopClip", &EquipmentConfig::previewLoopClip);
    s.Field("previewAnimation", &EquipmentConfig::previewAnimation);
    s.Field("previewMaterial", &EquipmentConfig::previewMaterial);
    s.Field("countSound", &EquipmentConfig::countSound);
    s.Field("rigPartAsset", &EquipmentConfig::rigPartAsset);
    s.AfterRead(&KeepKnownBonuses);
    s.Implements<IItemConfig>();
}

void BodyEquipmentConfig::Describe(engine::Schema<BodyEquipmentConfig>& s) {
    s.Base<EquipmentConfig>();
    s.Field("itemType", &BodyEquipmentConfig::itemType);
    s.Field("equipmentMaterial", &BodyEquipmentConfig::equipmentMaterial);
    s.Field("noSillueteMaterial", &BodyEquipmentConfig::noSillueteMaterial);
    s.Field("equipmentMesh", &BodyEquipmentConfig::equipmentMesh);
    s.AfterRead([](BodyEquipmentConfig& config) {
        // Shirt is also the member's initial value. The check matters because GetType returns this
        // member as it is.
        KeepKnownValue(config.itemType, ItemType::Shirt, AssetText(config), "itemType");
    });
}

ItemType EquipmentConfig::GetType() const {
    return ItemType::None;
}

ItemType BodyEquipmentConfig::GetType() const {
    return itemType;
}

}  // namespace game
