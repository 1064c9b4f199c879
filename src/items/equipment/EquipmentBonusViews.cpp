/*
 * Fills the rows that tell which bonuses a configuration grants at which quality. The widget hands
 * one configuration and quality to its views; each view compares that quality with its own,
 * switches a badge and writes a line of text. Construct has to supply the services first, since
 * WriteInfo writes nothing without the configuration service.
 */
#include "items/equipment/EquipmentBonusViews.h"

#include "config/IConfigsService.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

namespace {

// Compared as a whole string, case included, with EquipmentConfig::Id. If that id changes in the
// configuration data without this constant, the piece falls back to the general fire rate name.
constexpr const char* kCrossbowId = "b75138e6-1662-44b4-930f-3e304e68ab58";

}  // namespace

// None, or a value outside the enumerators, gives an empty key. With no default label, compilers
// that check switches can report a newly added bonus that lacks a case.
std::string BonusNameKey(EquipmentBonus bonus, const std::string& configId) {
    switch (bonus) {
        case EquipmentBonus::AtkIncrease:
            return "BONUS_ATK_INCREASE";
        case EquipmentBonus::HpIncrease:
            return "BONUS_HP_INCREASE";
        case EquipmentBonus::FireRateIncrease:
            return configId == kCrossbowId ? "BONUS_FIRERATE_INCREASE_CROSSBOW"
                                           : "BONUS_FIRERATE_INCREASE";
        case EquipmentBonus::UltimateCooldownDecrease:
            return "BONUS_ULTIMATE_COOLDOWN_DECREASE";
        case EquipmentBonus::HarvestSpeedIncrease:
            return "BONUS_HARVEST_SPEED_INCREASE";
        case EquipmentBonus::MovementSpeedIncrease:
            return "BONUS_MOVEMENT_SPEED_INCREASE";
        case EquipmentBonus::IncreasedExplosionArea:
            return "BONUS_EXPLOSION_AREA_INCREASED";
        // Both kinds of explosive damage share one name.
        case EquipmentBonus::IncreasedExplosionDamage:
        case EquipmentBonus::IncreasePlacedExplosiveDamage:
            return "BONUS_EXPLOSION_AREA_DAMAGE";
        case EquipmentBonus::IncreasedDroneDamage:
            return "BONUS_DRONE_DAMAGE";
        case EquipmentBonus::IncreasedDroneFireRate:
            return "BONUS_DRONE_FIRERATE";
        case EquipmentBonus::IncreasedAdrenalineDuration:
            return "BONUS_ADRENALINE_DURATION";
        case EquipmentBonus::IncreasedAdrenalinePower:
            return "BONUS_ADRENALINE_POWER";
        case EquipmentBonus::IncreasedDamage:
            return "BONUS_DAMAGE_INCREASE";
        case EquipmentBonus::IncreasedDroneDuration:
            return "BONUS_DRONE_DURATION";
        case EquipmentBonus::None:
            break;
    }
    return "";
}

void EquipmentBonusBadge::Describe(engine::Schema<EquipmentBonusBadge>& s) {
    s.Field("quality", &EquipmentBonusBadge::quality);
    s.Field("lockedObject", &EquipmentBonusBadge::lockedObject);
    s.Field("unLockedObject", &EquipmentBonusBadge::unLockedObject);
}

// Each look is optional and switched independently; with both set, exactly one of the two is
// switched on.
void EquipmentBonusBadge::SetUnLocked(bool unLocked) {
    if (engine::GameObject* locked = lockedObject.Get()) {
        locked->SetActive(!unLocked);
    }
    if (engine::GameObject* open = unLockedObject.Get()) {
        open->SetActive(unLocked);
    }
}

void EquipmentBonusView::Describe(engine::Schema<EquipmentBonusView>& s) {
    s.Field("quality", &EquipmentBonusView::quality);
    s.Field("infoText", &EquipmentBonusView::infoText);
    s.Field("bonuses", &EquipmentBonusView::bonuses);
}

void EquipmentBonusView::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EquipmentBonusView::Construct);
}

void EquipmentBonusView::Construct(IConfigsService& configsService,
                                   ILocalizationService& localization) {
    configsService_ = &configsService;
    localization_ = &localization;
}

// Badge and text follow the row's own quality; the item's quality only decides the lock. For a row
// of value 2 and an item of value 3, this shows bonus 2 unlocked, whereas ShowResultAfix shows
// bonus 3.
void EquipmentBonusView::Show(const EquipmentConfig& equipment, ItemQuality itemQuality) {
    const bool unlocked = IsUnlocked(itemQuality);
    if (EquipmentBonusBadge* badge = GetBadge(quality)) {
        badge->SetUnLocked(unlocked);
    }
    WriteInfo(equipment, quality, unlocked);
}

// The row's own quality serves only as the threshold for the lock here, and the grade has no
// effect.
void EquipmentBonusView::ShowResultAfix(const EquipmentConfig& equipment,
                                        QualityGrade qualityGrade) {
    SetBadge(equipment, qualityGrade.quality);
    SetDescription(equipment, qualityGrade.quality);
}

void EquipmentBonusView::SetBadge(const EquipmentConfig&, ItemQuality itemQuality) {
    if (EquipmentBonusBadge* badge = GetBadge(itemQuality)) {
        badge->SetUnLocked(IsUnlocked(itemQuality));
    }
}

void EquipmentBonusView::SetDescription(const EquipmentConfig& equipment, ItemQuality itemQuality) {
    WriteInfo(equipment, itemQuality, IsUnlocked(itemQuality));
}

// Compares the enumerators' numeric values, so their declared order decides what counts as
// reached. An equal quality is unlocked.
bool EquipmentBonusView::IsUnlocked(ItemQuality itemQuality) const {
    return static_cast<int>(itemQuality) >= static_cast<int>(quality);
}

// Not a plain lookup: a call changes which badge is visible. Of several badges with the same
// quality the first wins and the others stay hidden.
EquipmentBonusBadge* EquipmentBonusView::GetBadge(ItemQuality badgeQuality) {
    EquipmentBonusBadge* shown = nullptr;
    for (const auto& ref : bonuses) {
        if (EquipmentBonusBadge* badge = ref.Get()) {
            badge->gameObject()->SetActive(false);
            if (shown == nullptr && badge->Quality() == badgeQuality) {
                shown = badge;
            }
        }
    }
    // Switched on after the loop, so a later entry for the same object cannot hide it again.
    if (shown != nullptr) {
        shown->gameObject()->SetActive(true);
    }
    return shown;
}

std::string EquipmentBonusView::GetBonusDisplayName(const EquipmentConfig& equipment,
                                                    EquipmentBonus bonus) const {
    const std::string key = BonusNameKey(bonus, equipment.Id);
    // Without a localization service the raw key is shown; an empty key is never looked up.
    return key.empty() || localization_ == nullptr ? key : localization_->GetLocalizedString(key);
}

void EquipmentBonusView::WriteInfo(const EquipmentConfig& equipment, ItemQuality bonusQuality,
                                   bool unlocked) {
    engine::Text* text = infoText.Get();
    // Returning here leaves whatever text the row had before.
    if (text == nullptr || configsService_ == nullptr) {
        return;
    }
    const EquipmentBonus bonus = equipment.GetEquipmentBonus(bonusQuality);
    // Valued at GradeI of the bonus's quality, so the item's own grade does not alter the
    // percentage.
    const int value = configsService_->RemoteGameConfig().upgradeBalance.GetBonusValue(
        bonus, QualityGrade{bonusQuality, Grade::GradeI});
    // The cooldown bonus is a reduction: a value of 15 reads -15% for it and +15% for the others.
    std::string valueText = (bonus == EquipmentBonus::UltimateCooldownDecrease ? "-" : "+") +
                            std::to_string(value) + "%";
    std::string name = GetBonusDisplayName(equipment, bonus);
    // Value and name are wrapped separately because they take different colours. A locked row has
    // no colour tags and keeps the text's own colour.
    if (unlocked) {
        valueText = "<color=green>" + valueText + "</color>";
        name = "<color=white>" + name + "</color>";
    }
    text->SetText(valueText + " " + name);
}

void EquipmentBonusesWidget::Describe(engine::Schema<EquipmentBonusesWidget>& s) {
    s.Field("bonusViews", &EquipmentBonusesWidget::bonusViews);
}

void EquipmentBonusesWidget::ShowEquipment(const EquipmentConfig& equipmentConfig,
                                           QualityGrade quality) {
    // Only the quality is passed on, so grades within one quality give identical rows. Unset
    // references are skipped.
    for (const auto& ref : bonusViews) {
        if (EquipmentBonusView* view = ref.Get()) {
            view->Show(equipmentConfig, quality.quality);
        }
    }
}

}  // namespace game
