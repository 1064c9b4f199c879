#pragma once

#include <string>
#include <vector>

#include "config/balance/EquipmentBonus.h"
#include "config/balance/QualityGrade.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class EquipmentConfig;
class IConfigsService;
class ILocalizationService;

// One quality's badge on a bonus row: its locked and unlocked looks.
class EquipmentBonusBadge final : public engine::Component {
public:
    ItemQuality quality = ItemQuality::Great;
    engine::Ref<engine::GameObject> lockedObject;
    engine::Ref<engine::GameObject> unLockedObject;

    static void Describe(engine::Schema<EquipmentBonusBadge>& s);

    ItemQuality Quality() const { return quality; }
    void SetUnLocked(bool unLocked);
};

// The row of the bonus a configuration grants from one quality on, green once the shown quality
// reaches it.
class EquipmentBonusView final : public engine::Component, public engine::IInjectable {
public:
    ItemQuality quality = ItemQuality::Great;
    engine::Ref<engine::Text> infoText;
    std::vector<engine::Ref<EquipmentBonusBadge>> bonuses;

    static void Describe(engine::Schema<EquipmentBonusView>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, ILocalizationService& localization);

    void Show(const EquipmentConfig& equipment, ItemQuality itemQuality);
    // The merge result's single row: the result quality's badge and bonus.
    void ShowResultAfix(const EquipmentConfig& equipment, QualityGrade qualityGrade);
    void SetBadge(const EquipmentConfig& equipment, ItemQuality itemQuality);
    void SetDescription(const EquipmentConfig& equipment, ItemQuality itemQuality);
    bool IsUnlocked(ItemQuality itemQuality) const;
    // Hides every badge, then shows the first of that quality; null when none is.
    EquipmentBonusBadge* GetBadge(ItemQuality badgeQuality);
    std::string GetBonusDisplayName(const EquipmentConfig& equipment, EquipmentBonus bonus) const;

private:
    // The value, a blank and the name of the configuration's bonus at `bonusQuality`, coloured
    // when unlocked.
    void WriteInfo(const EquipmentConfig& equipment, ItemQuality bonusQuality, bool unlocked);

    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
};

// The rows of every bonus quality.
class EquipmentBonusesWidget final : public Widget {
public:
    std::vector<engine::Ref<EquipmentBonusView>> bonusViews;

    static void Describe(engine::Schema<EquipmentBonusesWidget>& s);

    void ShowEquipment(const EquipmentConfig& equipmentConfig, QualityGrade quality);
};

// The localization key of a bonus's name; the crossbow names its fire rate apart.
std::string BonusNameKey(EquipmentBonus bonus, const std::string& configId);

}  // namespace game
