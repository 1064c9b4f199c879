#pragma once

#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/balance/TrinketsRarity.h"
#include "config/records/ArtifactConfig.h"
#include "config/records/TrinketConfig.h"
#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"

namespace game {

// The saved members of one owned piece of equipment.
struct Equipment {
    NullableText ID;
    NullableText configId;
    QualityGrade quality;
    bool isNew = false;
    int upgradeLevel = 0;

    static void Describe(engine::Schema<Equipment>& s);
};

// Ids of the equipped items, one per slot; absent or empty for an empty slot.
struct PlayerEquipmentData {
    NullableText equippedCombatWeaponItem;
    NullableText equippedShirtItem;
    NullableText equippedPantsItem;
    NullableText equippedGlovesItem;
    NullableText equippedBootsItem;
    NullableText equippedUltimateItem;

    static void Describe(engine::Schema<PlayerEquipmentData>& s);
};

struct WeaponSaveData {
    NullableText id;
    int level = 0;

    static void Describe(engine::Schema<WeaponSaveData>& s);
};

struct CharmData {
    int level = 0;

    static void Describe(engine::Schema<CharmData>& s);
};

struct TrinketData {
    static constexpr int CHARM_SLOTS = 3;

    TrinketType type = TrinketType::Compass;
    TrinketsRarity rarity = TrinketsRarity::None;
    // Indexed by charm slot.
    std::vector<CharmData> charms = std::vector<CharmData>(CHARM_SLOTS);

    static void Describe(engine::Schema<TrinketData>& s);
};

// Artifacts of one owner, in the order they were equipped.
struct EquippedArtifactsData {
    NullableText OwnerId;
    std::vector<ArtifactTypeId> Artifacts;

    static void Describe(engine::Schema<EquippedArtifactsData>& s);
};

// Artifacts of one owner, in the order they were gained; repeats allowed.
struct CollectedArtifactsData {
    NullableText OwnerId;
    std::vector<ArtifactTypeId> Artifacts;

    static void Describe(engine::Schema<CollectedArtifactsData>& s);
};

}  // namespace game
