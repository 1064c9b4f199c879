#include "config/records/ExpeditionConfigs.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

using TemplateRefs = std::vector<engine::AssetRef<engine::Template>>;

// Chunk, ground and unique-item templates are read by address only: their components are world
// and expedition types that readers of the configuration alone do not register. The expedition
// factory loads the chunks and grounds, the level's unique-item reader the items.
template <typename R>
void AddressesField(engine::Schema<R>& s, const char* name, TemplateRefs R::*member) {
    s.Computed(
        name,
        [member](const R& record) {
            std::vector<std::string> keys;
            for (const auto& reference : record.*member) {
                keys.push_back(reference.Key());
            }
            return keys;
        },
        [member](R& record, std::vector<std::string> keys) {
            TemplateRefs references;
            for (std::string& key : keys) {
                references.emplace_back(std::move(key));
            }
            record.*member = std::move(references);
        });
}

}  // namespace

void ExpeditionLevelConfigEditor::Describe(engine::Schema<ExpeditionLevelConfigEditor>& s) {
    using R = ExpeditionLevelConfigEditor;
    AddressesField(s, "specialChunksReferences", &R::specialChunksReferences);
    AddressesField(s, "primaryChunksOverrideReferences", &R::primaryChunksOverrideReferences);
    s.Field("enemyKillsCount", &R::enemyKillsCount);
    s.Field("equipmentChestsCount", &R::equipmentChestsCount);
    AddressesField(s, "itemsToCollect", &R::itemsToCollect);
    s.Field("requiredGasAmount", &R::requiredGasAmount);
    s.Field("enemyLevel", &R::enemyLevel);
    s.Field("coinsAmount", &R::coinsAmount);
    s.Field("spawnPoint", &R::spawnPoint);
    s.Field("npcConfig", &R::npcConfig);
}

const std::vector<engine::AssetRef<engine::Template>>& ExpeditionZoneConfigEditor::PrimaryChunksFor(
    const ExpeditionLevelConfigEditor& level) const {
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
    s.Field("Levels", &R::Levels);
    AddressesField(s, "PrimaryChunks", &R::PrimaryChunks);
    AddressesField(s, "SecondaryChunks", &R::SecondaryChunks);
    AddressesField(s, "OneByOneChunks", &R::OneByOneChunks);
    s.Computed(
        "Ground", [](const R& zone) { return zone.Ground.Key(); },
        [](R& zone, std::string address) {
            zone.Ground = engine::AssetRef<engine::Template>(std::move(address));
        });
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
