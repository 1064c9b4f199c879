#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/NpcConfig.h"
#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// Where the player respawns in a level unless the zone says otherwise.
inline constexpr engine::Vector3 DefaultExpeditionSpawnPoint{-6.06f, 0.12f, -51.41f};

// One level of a zone; its index is its place in the zone's list.
struct ExpeditionLevelConfigEditor {
    std::vector<engine::AssetRef<engine::Template>> specialChunksReferences;
    // When it holds any entry it stands for the zone's primary chunks in this level.
    std::vector<engine::AssetRef<engine::Template>> primaryChunksOverrideReferences;
    int enemyKillsCount = 20;
    int equipmentChestsCount = 3;
    // Unique-item templates, placed and required in this order; by address until read.
    std::vector<engine::AssetRef<engine::Template>> itemsToCollect;
    int requiredGasAmount = 5;
    int enemyLevel = 0;
    int coinsAmount = 0;
    engine::Vector3 spawnPoint = DefaultExpeditionSpawnPoint;
    engine::AssetRef<NpcConfig> npcConfig;

    static void Describe(engine::Schema<ExpeditionLevelConfigEditor>& s);
};

// One zone and its levels, by level index.
class ExpeditionZoneConfigEditor : public engine::NamedAsset {
public:
    std::string DisplayName = "LOCKED";
    ExpeditionZoneName ZoneName = ExpeditionZoneName::VacationDistrict;
    int DisplayInMapYOffset = 0;
    bool ShowComingSoonWidget = false;
    engine::Vector2 DisplayInMapQuestionMarkOffset{0.0f, 0.0f};
    SpriteAddress UnlockedZoneSprite;
    SpriteAddress LockedZoneSprite;
    bool EnemiesWanderTowardsPlayer = true;
    bool CanBeUnlocked = true;
    int RequiredCombatPower = 0;
    // 1-based truck level.
    int RequiredCarLevel = 0;
    std::vector<ExpeditionLevelConfigEditor> Levels;
    std::vector<engine::AssetRef<engine::Template>> PrimaryChunks;
    std::vector<engine::AssetRef<engine::Template>> SecondaryChunks;
    std::vector<engine::AssetRef<engine::Template>> OneByOneChunks;
    engine::AssetRef<engine::Template> Ground;
    engine::Vector3 GroundPosition{0.0f, 0.0f, 0.0f};
    // Euler angles in degrees.
    engine::Vector3 GroundRotation{0.0f, 0.0f, 0.0f};
    engine::Vector3 PlayerSpawnPoint = DefaultExpeditionSpawnPoint;
    std::vector<engine::Vector3> ArriveTruckSpawnPoints;
    float cameraMinX = -35.84f;
    float cameraMaxX = 31.0f;
    float cameraMinZ = -69.02f;
    float cameraMaxZ = 12.6f;

    // The level's own primary chunks when it names any, else the zone's.
    const std::vector<engine::AssetRef<engine::Template>>& PrimaryChunksFor(
        const ExpeditionLevelConfigEditor& level) const;

    static void Describe(engine::Schema<ExpeditionZoneConfigEditor>& s);
};

// Made by the configuration service: the zones in ascending zone order.
struct ExpeditionsConfig {
    std::vector<std::shared_ptr<const ExpeditionZoneConfigEditor>> expeditionZones;
};

}  // namespace game
