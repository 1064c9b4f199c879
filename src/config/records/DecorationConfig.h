#pragma once

#include <map>
#include <utility>
#include <vector>

#include "config/records/GradeVisuals.h"
#include "config/records/ItemType.h"
#include "engine/assets/NamedAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color32.h"

namespace game {

// Icons of the objective kinds.
struct ObjectiveVisuals {
    SpriteAddress enemyIcon;
    SpriteAddress crosshairIcon;
    SpriteAddress equipmentChestIcon;
    SpriteAddress loupeIcon;
    SpriteAddress saveNpcIcon;

    static void Describe(engine::Schema<ObjectiveVisuals>& s);
};

// Shared visuals read by the UI, world and effects code.
class DecorationConfig : public engine::NamedAsset {
public:
    ~DecorationConfig() override;

    ObjectiveVisuals objectiveVisuals;
    SpriteAddress seasonPassExperienceSprite;
    SpriteAddress softCurrencySprite;
    SpriteAddress hardCurrencySprite;
    SpriteAddress perkBoosterSprite;
    engine::Color32 playerDamageColor;
    engine::Color32 progressBarOrangeColor;
    engine::Color32 progressBarGreenColor;
    engine::Color32 progressBarLightBlueColor;
    engine::Color32 white;
    engine::Color32 red;
    engine::Color32 green;
    engine::Color32 yellow;
    engine::Color32 inactiveTextColor;
    SpriteAddress noConnectionSprite;
    float resourceFlashValue = 0.0f;
    engine::Color32 resourceFlashColor;
    engine::Color32 resourceHitColor;
    // The objective pulse's "_Flash" over its normalised time.
    engine::AnimationCurve resourceObjectiveCurve;
    SpriteAddress timerIcon;
    SpriteAddress allMaterialIcon;
    SpriteAddress materialFrame;
    engine::Color32 chunkPlaneHiddenColor;
    engine::Color32 chunkObjectsHiddenColor;
    engine::Color32 chunkObjectsPadlockColor;
    engine::Color32 chunkObjectsFlashColor;
    float chunkObjectsFlashValue = 0.0f;
    float chunkUnlockAnimationTime = 0.0f;
    float resourcePopoutDuration = 0.0f;
    float resourceFlyDuration = 0.0f;
    float resourceFlyScaleDuration = 0.0f;
    float resourceFlyToUIScaleUpDuration = 0.0f;
    SpriteAddress scavengersIcon;
    std::vector<GradeVisuals> gradeVisuals;
    SpriteAddress weaponIcon;
    SpriteAddress ultimateIcon;
    SpriteAddress shirtIcon;
    SpriteAddress glovesIcon;
    SpriteAddress pantsIcon;
    SpriteAddress bootsIcon;
    SpriteAddress objectiveDefaultSprite;
    SpriteAddress defaultScrapSprite;
    SpriteAddress fineCrateSprite;
    SpriteAddress greatCrateSprite;
    SpriteAddress powerfulCrateSprite;
    SpriteAddress rPowerfulCrateSprite;
    SpriteAddress questionMarkSprite;
    // The ease of a HUD counter's gain pulse.
    engine::AnimationCurve resourceWidgetBounceCurve;

    // The visuals of exactly that quality grade, or null. The first call indexes the array;
    // two entries of one quality grade are a configuration error (std::invalid_argument).
    const GradeVisuals* GetGradeVisuals(const QualityGrade& quality) const;
    SpriteAddress GetEquipmentTypeIcon(ItemType type) const;

    static void Describe(engine::Schema<DecorationConfig>& s);

private:
    // Indices into gradeVisuals, so a copy of the asset stays valid.
    mutable std::map<std::pair<int, int>, std::size_t> cachedGradeVisuals_;
};

}  // namespace game
