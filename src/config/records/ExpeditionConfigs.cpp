/*
 * Binds expedition zones and their levels to saved field names and picks the primary chunks for a
 * level. Numeric limits are declared beside the fields they guard, and template lists go through
 * the address helpers instead of a plain field. A level's override list is consulted only when
 * PrimaryChunksFor is asked, so both lists stay as they were read.
 */
#include "config/records/ExpeditionConfigs.h"

#include "config/records/TemplateAddresses.h"

namespace game {
namespace {

// Far above any level the game reaches; enemy strength grows with the level past that.
constexpr double kMaxEnemyLevel = 1000;

}  // namespace

void ExpeditionLevelConfigEditor::Describe(engine::Schema<ExpeditionLevelConfigEditor>& s) {
    using R = ExpeditionLevelConfigEditor;
    TemplateAddressesField(s, "specialChunksReferences", &R::specialChunksReferences);
    TemplateAddressesField(s, "primaryChunksOverrideReferences",
                           &R::primaryChunksOverrideReferences);
    s.Field("enemyKillsCount", &R::enemyKillsCount);
    s.Field("equipmentChestsCount", &R::equipmentChestsCount);
    TemplateAddressesField(s, "itemsToCollect", &R::itemsToCollect);
    s.Field("requiredGasAmount", &R::requiredGasAmount).AtLeast(0);
    // Out-of-range levels are clamped instead of being kept: 0 becomes 1 and 5000 becomes 1000.
    s.Field("enemyLevel", &R::enemyLevel).InRange(1, kMaxEnemyLevel, engine::OutOfRange::Clamp);
    s.Field("coinsAmount", &R::coinsAmount).AtLeast(0);
    s.Field("spawnPoint", &R::spawnPoint);
    s.Field("npcConfig", &R::npcConfig);
}

const std::vector<engine::AssetRef<engine::Template>>& ExpeditionZoneConfigEditor::PrimaryChunksFor(
    const ExpeditionLevelConfigEditor& level) const {
    // The override replaces the zone's list and is not merged with it: one override entry means
    // that only this template is offered. Both branches are const lvalues of the same type, so no
    // copy is made, and the returned reference lives only as long as the level or the zone it came
    // from.
    return level.primaryChunksOverrideReferences.empty() ? PrimaryChunks
                                                         : level.primaryChunksOverrideReferences;
}

void ExpeditionZoneConfigEditor::Describe(engine::Schema<ExpeditionZoneConfigEditor>& s) {
    using R = ExpeditionZoneConfigEditor;
    s.Base<engine::NamedAsset>();
    s.Field("DisplayName", &R::DisplayName);
    s.Field("ZoneName", &R::ZoneName);
    s.Field("DisplayInMapYOffset", &R::DisplayInMapYOffset);
    s.Field("ShowComingSoonWidget", &R::ShowComingSoonWidget);
    s.Field("DisplayInMapQuestionMarkOffset", &R::DisplayInMapQuestionMarkOffset);
    s.Field("UnlockedZoneSprite", &R::UnlockedZoneSprite);
    s.Field("LockedZoneSprite", &R::LockedZoneSprite);
    s.Field("EnemiesWanderTowardsPlayer", &R::EnemiesWanderTowardsPlayer);
    s.Field("CanBeUnlocked", &R::CanBeUnlocked);
    s.Field("RequiredCombatPower", &R::RequiredCombatPower);
    s.Field("RequiredCarLevel", &R::RequiredCarLevel);
    // The position in this list is the level index, so inserting or reordering entries renumbers
    // the levels after them.
    s.Field("Levels", &R::Levels);
    TemplateAddressesField(s, "PrimaryChunks", &R::PrimaryChunks);
    TemplateAddressesField(s, "SecondaryChunks", &R::SecondaryChunks);
    TemplateAddressesField(s, "OneByOneChunks", &R::OneByOneChunks);
    TemplateAddressField(s, "Ground", &R::Ground);
    s.Field("GroundPosition", &R::GroundPosition);
    s.Field("GroundRotation", &R::GroundRotation);
    s.Field("PlayerSpawnPoint", &R::PlayerSpawnPoint);
    s.Field("ArriveTruckSpawnPoints", &R::ArriveTruckSpawnPoints);
    s.Field("cameraMinX", &R::cameraMinX);
    s.Field("cameraMaxX", &R::cameraMaxX);
    s.Field("cameraMinZ", &R::cameraMinZ);
    s.Field("cameraMaxZ", &R::cameraMaxZ);
}

}  // namespace game
