#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/MapSaveData.h"

// The camp harvest as the scripted run plays it, shared by the app's runs and the in-process
// runs of the same script: the piles it breaks, and the Wood each saved state of them has paid.
namespace harvest_runs {

inline constexpr const char* kPileA = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a101";
inline constexpr const char* kPileB = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a102";
inline constexpr const char* kPileC = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a104";
inline constexpr const char* kGarageDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
inline constexpr int kFrames = 1300;
// A camp wood pile's health and the Wood of each of its three stages.
inline constexpr int kPileHealth = 45;
inline constexpr int kWoodPerStage = 2;

inline const std::filesystem::path kScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/HubHarvest.input";

// The player the script starts with: past the tutorial's driving and the garage door, so the
// game starts in the camp's centre.
inline game::GameSaveDataV2 HubHarvester() {
    game::GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    record.mapsData[game::MapType::CampHub].completedObjectives.push_back(kGarageDoorObjective);
    return record;
}

inline constexpr const char* kShedLockObjective = "3de6f655-b66b-444a-9dbc-d2ed10c767a5";

// The hub harvester further on: the camp's story after the garage door done up to the yard's
// treasure, and the movement lesson seen.
inline game::GameSaveDataV2 CampStoryPlayer() {
    game::GameSaveDataV2 record = HubHarvester();
    std::vector<std::string>& camp = record.mapsData[game::MapType::CampHub].completedObjectives;
    camp.insert(camp.end(),
                {"3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64", "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6",
                 "d142e005-b0a6-4394-a99f-3cc34d3d2d11", "d2698a0e-77d7-4504-b616-dd8727d606d2",
                 "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e"});
    record.completedTutorials.push_back("MovementTutorial");
    return record;
}

// The camp story player past the enhancer's story step too, whom free play greets with the
// enhancer's pages.
inline game::GameSaveDataV2 CampStoryPlayerPastTheEnhancerStep() {
    game::GameSaveDataV2 record = CampStoryPlayer();
    record.mapsData[game::MapType::CampHub].completedObjectives.push_back(
        "6636e547-8313-4e6a-b21b-d5d755bfff93");
    return record;
}

// What the save holds of that map, or an empty record when it holds nothing of it.
inline const game::MapSaveData& MapData(const game::GameSaveDataV2& progress,
                                        game::MapType mapType) {
    const game::MapSaveData* map = progress.mapsData.Find(mapType);
    static const game::MapSaveData none;
    return map != nullptr ? *map : none;
}

inline const game::MapSaveData& CampHub(const game::GameSaveDataV2& progress) {
    return MapData(progress, game::MapType::CampHub);
}

inline bool Destroyed(const game::MapSaveData& map, const std::string& guid) {
    return std::find(map.destroyedObjects.begin(), map.destroyedObjects.end(), guid) !=
           map.destroyedObjects.end();
}

// The camp's saved repairable building of that id, or nullptr.
inline const game::RepairableBuildingData* CampBuilding(const game::GameSaveDataV2& progress,
                                                        const std::string& guid) {
    const auto& buildings = CampHub(progress).repairableBuildingsData;
    const auto found =
        std::find_if(buildings.begin(), buildings.end(),
                     [&guid](const auto& building) { return building.buildingId == guid; });
    return found != buildings.end() ? &*found : nullptr;
}

// -1 when no health is saved for the resource.
inline int SavedHealth(const game::MapSaveData& map, const std::string& guid) {
    const auto damaged = std::find_if(map.damagedResources.begin(), map.damagedResources.end(),
                                      [&guid](const auto& entry) { return entry.guid == guid; });
    return damaged != map.damagedResources.end() ? damaged->health : -1;
}

// 0 when the inventory holds none of it.
inline int HeldAmount(const game::InventorySaveData& inventory, const std::string& key) {
    for (const game::ResourceInfo& entry : inventory.collectedResources) {
        if (entry.Key == key) {
            return entry.Amount;
        }
    }
    return 0;
}

inline int Wood(const game::InventorySaveData& inventory) {
    return HeldAmount(inventory, "Wood");
}

// Stage i of three falls once the health fraction, in single precision, is at most
// 2/3 - i/3: a pile left at 30 has paid nothing yet (30/45 lies just above), at 15 one stage.
inline int WoodPaidFor(const game::MapSaveData& camp, const std::string& pile) {
    constexpr int kStages = 3;
    if (Destroyed(camp, pile)) {
        return kStages * kWoodPerStage;
    }
    const int health = SavedHealth(camp, pile);
    if (health < 0) {
        return 0;
    }
    const float fraction = static_cast<float>(health) / static_cast<float>(kPileHealth);
    const float share = 1.0F / static_cast<float>(kStages);
    int paid = 0;
    for (int stage = 0; stage < kStages; ++stage) {
        if (fraction <= (1.0F - share) - static_cast<float>(stage) * share) {
            paid += kWoodPerStage;
        }
    }
    return paid;
}

// Empty when the stored records hold the Wood the piles' saved states have paid, no more and
// no less (the player starts with none); else what they hold.
inline std::string LootMismatch(const game::GameSaveDataV2& progress,
                                const game::InventorySaveData& inventory) {
    const game::MapSaveData& camp = CampHub(progress);
    int paid = 0;
    std::string piles;
    for (const char* pile : {kPileA, kPileB, kPileC}) {
        paid += WoodPaidFor(camp, pile);
        piles += std::string(" ") + (Destroyed(camp, pile) ? "destroyed" : "health ") +
                 (Destroyed(camp, pile) ? "" : std::to_string(SavedHealth(camp, pile)));
    }
    const int wood = Wood(inventory);
    if (wood == paid) {
        return {};
    }
    return "Wood " + std::to_string(wood) + " where the piles (A B C:" + piles + ") paid " +
           std::to_string(paid);
}

}  // namespace harvest_runs
