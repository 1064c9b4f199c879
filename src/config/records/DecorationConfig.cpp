/*
 * Holds the lookups and schema bindings for the shared visuals. GetGradeVisuals turns a quality
 * and grade into an integer pair and finds it in an index built on the first call, while
 * GetEquipmentTypeIcon picks an icon member by item type. The index is the only state changed
 * after loading, and it stores positions in gradeVisuals, so that list must be complete before the
 * first lookup and stay unchanged afterwards.
 */
#include "config/records/DecorationConfig.h"

#include <stdexcept>

namespace game {

namespace {

// Gives the map a key with a ready-made ordering. Quality 3 with grade 1 becomes {3, 1}, which
// stays distinct from {1, 3}, so both parts have to match.
std::pair<int, int> GradeKey(const QualityGrade& quality) {
    return {static_cast<int>(quality.quality), static_cast<int>(quality.grade)};
}

}  // namespace

void ObjectiveVisuals::Describe(engine::Schema<ObjectiveVisuals>& s) {
    s.Field("enemyIcon", &ObjectiveVisuals::enemyIcon);
    s.Field("crosshairIcon", &ObjectiveVisuals::crosshairIcon);
    s.Field("equipmentChestIcon", &ObjectiveVisuals::equipmentChestIcon);
    s.Field("loupeIcon", &ObjectiveVisuals::loupeIcon);
    s.Field("saveNpcIcon", &ObjectiveVisuals::saveNpcIcon);
}

const GradeVisuals* DecorationConfig::GetGradeVisuals(const QualityGrade& quality) const {
    // An empty map doubles as the mark for "not built yet". With no grade visuals it stays empty,
    // the loop has nothing to do and the lookup answers null. Because this const method writes the
    // mutable map without a lock, the first call must not be made from several threads at once.
    if (cachedGradeVisuals_.empty()) {
        for (std::size_t i = 0; i < gradeVisuals.size(); ++i) {
            if (!cachedGradeVisuals_.emplace(GradeKey(gradeVisuals[i].quality), i).second) {
                // The entries added so far must go before the throw. Otherwise the next call would
                // find a non-empty map and treat the partial index as complete; as it is, that
                // call rebuilds and throws again.
                cachedGradeVisuals_.clear();
                throw std::invalid_argument("DecorationConfig: two grade visuals for " +
                                            gradeVisuals[i].GetName());
            }
        }
    }
    const auto found = cachedGradeVisuals_.find(GradeKey(quality));
    // The pointer leads into the gradeVisuals vector, so it is valid only until that vector is
    // resized or the asset is destroyed.
    return found == cachedGradeVisuals_.end() ? nullptr : &gradeVisuals[found->second];
}

SpriteAddress DecorationConfig::GetEquipmentTypeIcon(ItemType type) const {
    switch (type) {
        case ItemType::Weapon:
            return weaponIcon;
        case ItemType::Shirt:
            return shirtIcon;
        case ItemType::Pants:
            return pantsIcon;
        case ItemType::Gloves:
            return glovesIcon;
        case ItemType::Boots:
            return bootsIcon;
        // Everything not listed above gets the ultimate icon, including group values such as
        // Garments. A new equipment type needs its own case to show anything else.
        default:
            return ultimateIcon;
    }
}

// cachedGradeVisuals_ has no field here, since it can be rebuilt from gradeVisuals. A new visual
// needs a line here as well as a member, or the schema does not know it.
void DecorationConfig::Describe(engine::Schema<DecorationConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("objectiveVisuals", &DecorationConfig::objectiveVisuals);
    s.Field("seasonPassExperienceSprite", &DecorationConfig::seasonPassExperienceSprite);
    s.Field("softCurrencySprite", &DecorationConfig::softCurrencySprite);
    s.Field("hardCurrencySprite", &DecorationConfig::hardCurrencySprite);
    s.Field("perkBoosterSprite", &DecorationConfig::perkBoosterSprite);
    s.Field("playerDamageColor", &DecorationConfig::playerDamageColor);
    s.Field("progressBarOrangeColor", &DecorationConfig::progressBarOrangeColor);
    s.Field("progressBarGreenColor", &DecorationConfig::progressBarGreenColor);
    s.Field("progressBarLightBlueColor", &DecorationConfig::progressBarLightBlueColor);
    s.Field("white", &DecorationConfig::white);
    s.Field("red", &DecorationConfig::red);
    s.Field("green", &DecorationConfig::green);
    s.Field("yellow", &DecorationConfig::yellow);
    s.Field("inactiveTextColor", &DecorationConfig::inactiveTextColor);
    s.Field("noConnectionSprite", &DecorationConfig::noConnectionSprite);
    s.Field("resourceFlashValue", &DecorationConfig::resourceFlashValue);
    s.Field("resourceFlashColor", &DecorationConfig::resourceFlashColor);
    s.Field("resourceHitColor", &DecorationConfig::resourceHitColor);
    s.Field("resourceObjectiveCurve", &DecorationConfig::resourceObjectiveCurve);
    s.Field("timerIcon", &DecorationConfig::timerIcon);
    s.Field("allMaterialIcon", &DecorationConfig::allMaterialIcon);
    s.Field("materialFrame", &DecorationConfig::materialFrame);
    s.Field("chunkPlaneHiddenColor", &DecorationConfig::chunkPlaneHiddenColor);
    s.Field("chunkObjectsHiddenColor", &DecorationConfig::chunkObjectsHiddenColor);
    s.Field("chunkObjectsPadlockColor", &DecorationConfig::chunkObjectsPadlockColor);
    s.Field("chunkObjectsFlashColor", &DecorationConfig::chunkObjectsFlashColor);
    s.Field("chunkObjectsFlashValue", &DecorationConfig::chunkObjectsFlashValue);
    s.Field("chunkUnlockAnimationTime", &DecorationConfig::chunkUnlockAnimationTime);
    s.Field("resourcePopoutDuration", &DecorationConfig::resourcePopoutDuration);
    s.Field("resourceFlyDuration", &DecorationConfig::resourceFlyDuration);
    s.Field("resourceFlyScaleDuration", &DecorationConfig::resourceFlyScaleDuration);
    s.Field("resourceFlyToUIScaleUpDuration", &DecorationConfig::resourceFlyToUIScaleUpDuration);
    s.Field("scavengersIcon", &DecorationConfig::scavengersIcon);
    s.Field("gradeVisuals", &DecorationConfig::gradeVisuals);
    s.Field("weaponIcon", &DecorationConfig::weaponIcon);
    s.Field("ultimateIcon", &DecorationConfig::ultimateIcon);
    s.Field("shirtIcon", &DecorationConfig::shirtIcon);
    s.Field("glovesIcon", &DecorationConfig::glovesIcon);
    s.Field("pantsIcon", &DecorationConfig::pantsIcon);
    s.Field("bootsIcon", &DecorationConfig::bootsIcon);
    s.Field("objectiveDefaultSprite", &DecorationConfig::objectiveDefaultSprite);
    s.Field("defaultScrapSprite", &DecorationConfig::defaultScrapSprite);
    s.Field("fineCrateSprite", &DecorationConfig::fineCrateSprite);
    s.Field("greatCrateSprite", &DecorationConfig::greatCrateSprite);
    s.Field("powerfulCrateSprite", &DecorationConfig::powerfulCrateSprite);
    s.Field("rPowerfulCrateSprite", &DecorationConfig::rPowerfulCrateSprite);
    s.Field("questionMarkSprite", &DecorationConfig::questionMarkSprite);
    s.Field("resourceWidgetBounceCurve", &DecorationConfig::resourceWidgetBounceCurve);
}

// Declaring the destructor suppresses the implicit move operations, so moving a DecorationConfig
// copies it. The copied index still fits, as it holds positions and not pointers.
DecorationConfig::~DecorationConfig() = default;

}  // namespace game
