#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/balance/EquipmentBonus.h"
#include "config/records/BaseScriptableObject.h"
#include "config/records/IItemConfig.h"
#include "config/records/ItemType.h"
#include "config/records/PreviewAnimation.h"
#include "config/records/QualityNames.h"
#include "config/records/ResourceConfigs.h"

namespace game {

// An equipment kind's configuration, keyed by its Id; `name` is the localization key of its
// name. Each quality tier (Great, Powerful, Epic, Legendary) grants one bonus.
class EquipmentConfig : public BaseScriptableObject, public IItemConfig {
public:
    std::string flavorText;
    SpriteAddress icon;
    SpriteAddress overrideBackground;
    // Address of the model template the previews show (ultimates); optional.
    std::string previewModel;
    float lightRadius = 1.5f;
    // Only the quality member of each entry counts.
    std::vector<QualityGrade> excludeQualities;
    EquipmentBonus greatQualityBonus = EquipmentBonus::None;
    EquipmentBonus powerfulQualityBonus = EquipmentBonus::None;
    EquipmentBonus epicQualityBonus = EquipmentBonus::None;
    EquipmentBonus legendaryQualityBonus = EquipmentBonus::None;
    // Addresses of the preview clips, material and sound, and of the part worn on the rig.
    std::string preparePreviewClip;
    std::string previewLoopClip;
    // The preview figure's entrance; none: the figure stays where it is.
    std::optional<PreviewAnimation> previewAnimation;
    std::string previewMaterial;
    SoundEventAddress countSound;
    std::string rigPartAsset;

    virtual ItemType GetType() const;
    virtual bool HasUniqueLegendary() const { return false; }
    std::string Key() const override { return Id; }
    std::string Name() const override { return name; }
    SpriteAddress Icon() const override { return icon; }
    ItemType Type() const override { return GetType(); }
    SourceType Source() const override { return SourceType::None; }
    SpriteAddress OverrideBackground() const override { return overrideBackground; }

    // Weapons, gloves and ultimates; every other kind is a worn piece.
    bool IsCombatEquipment() const;
    // The bonus of the tier the quality belongs to; None below Great.
    EquipmentBonus GetEquipmentBonus(ItemQuality quality) const;
    // Refills result with one state per tier the quality reaches, highest tier first, also for
    // a tier whose bonus is None. The grade plays no part.
    void GetBonuses(ItemQuality quality, std::vector<BonusState>& result) const;

    static void Describe(engine::Schema<EquipmentConfig>& s);
};

// Worn equipment of one slot.
class BodyEquipmentConfig : public EquipmentConfig {
public:
    ItemType itemType = ItemType::Shirt;
    std::string equipmentMaterial;
    std::string noSillueteMaterial;
    std::string equipmentMesh;

    ItemType GetType() const override;

    static void Describe(engine::Schema<BodyEquipmentConfig>& s);
};

}  // namespace game
