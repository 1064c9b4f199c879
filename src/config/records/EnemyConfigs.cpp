/*
 * Ties data keys to the members of enemy records, their variations and the shared part of
 * abilities, with one Field call per member and Base for the parent's fields. The quoted key is
 * separate from the member name, so renaming a member alone leaves the data format unchanged.
 */
#include "config/records/EnemyConfigs.h"

namespace game {

void EnemyConfig2::Describe(engine::Schema<EnemyConfig2>& s) {
    s.Base<AggressiveCharacterConfig>();
    s.Field("smallIcon", &EnemyConfig2::smallIcon);
    s.Field("enemyType", &EnemyConfig2::enemyType);
    s.Field("lootTableConfig", &EnemyConfig2::lootTableConfig);
    s.Field("variations", &EnemyConfig2::variations);
    s.Field("runningSpeed", &EnemyConfig2::runningSpeed);
    s.Field("runningTransition", &EnemyConfig2::runningTransition);
}

void EnemyVariation::Describe(engine::Schema<EnemyVariation>& s) {
    s.Field("variationName", &EnemyVariation::variationName);
    s.Field("appearInZones", &EnemyVariation::appearInZones);
    s.Field("mesh", &EnemyVariation::mesh);
    s.Field("textureVariations", &EnemyVariation::textureVariations);
    s.Field("eyeLocalPosition", &EnemyVariation::eyeLocalPosition);
    s.Field("eyeScale", &EnemyVariation::eyeScale);
}

void EnemyAbilityConfig::Describe(engine::Schema<EnemyAbilityConfig>& s) {
    s.Base<engine::NamedAsset>();
    // May combine flags: a record with Walker and Tank set passes Covers for either one, but not
    // for Jumper.
    s.Field("enemyType", &EnemyAbilityConfig::enemyType);
    s.Field("cooldown", &EnemyAbilityConfig::cooldown);
    s.Field("range", &EnemyAbilityConfig::range);
    s.Field("fieldOfView", &EnemyAbilityConfig::fieldOfView);
}

}  // namespace game
