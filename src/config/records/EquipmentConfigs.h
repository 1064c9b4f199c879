#pragma once

#include <string>
#include <vector>

#include "config/records/BaseScriptableObject.h"
#include "config/records/IItemConfig.h"
#include "config/records/ItemType.h"
#include "config/records/QualityNames.h"

namespace game {

// An equipment item's configuration; `name` (the asset's name) is its display name.
class EquipmentConfig : public BaseScriptableObject, public IItemConfig {
public:
    std::vector<QualityGrade> excludeQualities;
    SpriteAddress overrideBackground;

    virtual ItemType GetType() const { return ItemType::None; }
    std::string Key() const override { return Id; }
    SpriteAddress OverrideBackground() const override { return overrideBackground; }

    static void Describe(engine::Schema<EquipmentConfig>& s);
};

// Worn equipment of one slot.
class BodyEquipmentConfig : public EquipmentConfig {
public:
    ItemType itemType = ItemType::Shirt;

    ItemType GetType() const override { return itemType; }

    static void Describe(engine::Schema<BodyEquipmentConfig>& s);
};

class CombatWeaponConfig : public EquipmentConfig {
public:
    int damagePerBullet = 0;

    ItemType GetType() const override { return ItemType::Weapon; }

    static void Describe(engine::Schema<CombatWeaponConfig>& s);
};

}  // namespace game
