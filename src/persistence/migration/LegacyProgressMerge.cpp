/*
 * Merges a legacy main record into newer records in memory, in two independent parts: AddProgress
 * for story and world state, AddHoldings for resources and weapons. AddProgress goes map by map
 * through AddMap, which hands buildings to AddBuildings. The templates at the top look up entries
 * by whole value or by one key member, and what the target already holds normally wins.
 */
#include "persistence/migration/LegacyProgressMerge.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace game {
namespace {

// The first entry whose member `key` equals the value, or null.
template <typename T, typename K>
T* FindBy(std::vector<T>& list, K T::*key, const K& value) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.*key == value; });
    // The pointer leads into the list and dangles once the list grows, so callers use it before
    // any push_back.
    return found == list.end() ? nullptr : &*found;
}

// Compares whole entries and checks the growing target, so repeats in the source are added once:
// {a, b} with {b, c, c} gives {a, b, c}.
template <typename T>
void AddMissing(std::vector<T>& into, const std::vector<T>& from) {
    for (const T& entry : from) {
        if (std::find(into.begin(), into.end(), entry) == into.end()) {
            into.push_back(entry);
        }
    }
}

// Entries whose member `key` no entry of `into` has yet.
template <typename T, typename K>
void AddMissingBy(std::vector<T>& into, const std::vector<T>& from, K T::*key) {
    // Of two source entries with the same key only the first is added, as the second then finds it
    // in the target.
    for (const T& entry : from) {
        if (FindBy(into, key, entry.*key) == nullptr) {
            into.push_back(entry);
        }
    }
}

// Any one of the three signs is enough to count a building as begun.
bool HoldsProgress(const RepairableBuildingData& building) {
    return building.isInProgress || building.actionData || !building.placedResources.empty();
}

}  // namespace

void LegacyProgressMerge::AddProgress(GameSaveDataV2& into, const GameSaveDataV2& converted) {
    AddMissing(into.completedTutorials, converted.completedTutorials);
    into.lastWeaponLevelInfoChecked =
        std::max(into.lastWeaponLevelInfoChecked, converted.lastWeaponLevelInfoChecked);
    AddLevelEvents(into.levelEvents, converted.levelEvents);
    AddMissing(into.resourceConversionData, converted.resourceConversionData);
    // A map the target lacks is copied whole; one it has is merged member by member.
    for (const auto& [mapType, map] : converted.mapsData) {
        if (MapSaveData* stored = into.mapsData.Find(mapType)) {
            AddMap(*stored, map);
        } else {
            into.mapsData.Add(mapType, map);
        }
    }
}

// Call this once per legacy record: resource amounts are summed, so a second call would count them
// twice.
void LegacyProgressMerge::AddHoldings(const Holdings& into, const GameSaveData& old) {
    for (const ResourceInfo& resource : old.resources) {
        if (ResourceInfo* held = FindBy(into.resources, &ResourceInfo::Key, resource.Key)) {
            // Held 5 and old 3 give 8. The saturating add stands in for a plain sum, whose signed
            // overflow would be undefined.
            held->Amount = engine::Mathf::SaturatingAdd(held->Amount, resource.Amount);
        } else {
            into.resources.push_back(resource);
        }
    }
    for (const WeaponSaveData& weapon : old.weapons) {
        if (WeaponSaveData* held = FindBy(into.weapons, &WeaponSaveData::id, weapon.id)) {
            // Levels are not summed: 2 and 5 give 5, and the rest of the held weapon stays as it
            // is.
            held->level = std::max(held->level, weapon.level);
        } else {
            into.weapons.push_back(weapon);
        }
    }
    AddMissingBy(into.weaponUpgrades, old.weaponUpgrades, &WeaponActionData::weaponId);
    // The old choice is taken only when the target has no weapon selected.
    if (!into.currentWeaponId || into.currentWeaponId->empty()) {
        into.currentWeaponId = old.currentWeaponId;
    }
}

void LegacyProgressMerge::AddMap(MapSaveData& into, const MapSaveData& from) {
    AddMissing(into.completedObjectives, from.completedObjectives);
    AddMissing(into.destroyedObjects, from.destroyedObjects);
    AddMissingBy(into.resourcePileData, from.resourcePileData, &ActionData::buildingId);
    into.rateUpPopupShowed = into.rateUpPopupShowed || from.rateUpPopupShowed;
    into.mainObjectiveCompleted = into.mainObjectiveCompleted || from.mainObjectiveCompleted;
    AddBuildings(into.repairableBuildingsData, from.repairableBuildingsData);
}

// A building the stored record has not begun takes the legacy record's state.
void LegacyProgressMerge::AddBuildings(std::vector<RepairableBuildingData>& into,
                                       const std::vector<RepairableBuildingData>& from) {
    for (const RepairableBuildingData& building : from) {
        RepairableBuildingData* stored =
            FindBy(into, &RepairableBuildingData::buildingId, building.buildingId);
        if (stored == nullptr) {
            into.push_back(building);
        } else if (!HoldsProgress(*stored)) {
            *stored = building;
        }
    }
}

void LegacyProgressMerge::AddLevelEvents(std::vector<LevelEvent>& into,
                                         const std::vector<LevelEvent>& from) {
    for (const LevelEvent& event : from) {
        if (LevelEvent* stored = FindBy(into, &LevelEvent::index, event.index)) {
            // Each flag is joined on its own: stored completed but unsent, with a legacy event
            // that was sent, ends as both.
            stored->completed = stored->completed || event.completed;
            stored->sent = stored->sent || event.sent;
        } else {
            into.push_back(event);
        }
    }
}

}  // namespace game
