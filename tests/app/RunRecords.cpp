/*
 * Builds the save records that the app run tests start from and reads values back out of them
 * afterwards. The functions that return a record only fill it in memory, so the caller still has
 * to store it, while those that take a SaveFolder write into it themselves. Both kinds have to
 * finish before the RunAshcamp call that is meant to see their data. Held and BossKills work the
 * other way round, on records loaded after a run.
 */
#include "tests/app/RunRecords.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "flow/composition/ShippedGameConfig.h"
#include "foundation/utils/Constants.h"
#include "tests/support/HarvestRuns.h"

namespace app_test {

game::GameSaveDataV2 PastGaragePlayer() {
    game::GameSaveDataV2 player = HubPlayer();
    // Appended, so objectives HubPlayer already completed on the hub stay in the list.
    player.mapsData[game::MapType::CampHub].completedObjectives.emplace_back(
        game::Constants::GARAGE_UNLOCK_OBJECTIVE_GUID);
    return player;
}

void AddRunOutRepair(game::GameSaveDataV2& player, const std::string& building,
                     std::vector<game::ResourceInfo> placed, game::MapType map) {
    // Appends without looking for the building first: two calls for one building leave two
    // entries.
    game::RepairableBuildingData& repair =
        player.mapsData[map].repairableBuildingsData.emplace_back();
    repair.buildingId = building;
    repair.isInProgress = true;
    // The action must exist before the two writes through the arrow below.
    repair.actionData = game::ActionData{};
    repair.actionData->buildingId = building;
    repair.actionData->startTime = "2026/12/01 10:00:00";
    repair.placedResources = std::move(placed);
}

game::ExpeditionsSaveData CompletedLevels(
    std::initializer_list<std::pair<game::ExpeditionZoneName, int>> zoneLevels) {
    game::ExpeditionsSaveData expeditions;
    for (const auto& [zone, levels] : zoneLevels) {
        // `levels` is a count and indexes start at 0: {VacationDistrict, 2} records levels 0 and 1
        // and leaves level 2 without an entry; a count of 0 adds nothing.
        for (int level = 0; level < levels; ++level) {
            game::ExpeditionLevelSaveData record;
            record.zoneName = zone;
            record.levelIndex = level;
            record.isCompleted = true;
            expeditions.expeditionsData.Add(game::ExpeditionsDictionary::Key(zone, level), record);
        }
    }
    return expeditions;
}

game::InventorySaveData FirstBossFighterInventory() {
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Gas", 10, false);
    for (const auto& [type, rarity] :
         {std::pair{game::TrinketType::Compass, game::TrinketsRarity::Blue},
          std::pair{game::TrinketType::Rope, game::TrinketsRarity::None},
          std::pair{game::TrinketType::Lighter, game::TrinketsRarity::None},
          std::pair{game::TrinketType::Bottle, game::TrinketsRarity::None},
          std::pair{game::TrinketType::Medkit, game::TrinketsRarity::Green_1},
          std::pair{game::TrinketType::Snack, game::TrinketsRarity::Green}}) {
        game::TrinketData trinket;
        trinket.type = type;
        trinket.rarity = rarity;
        inventory.trinkets.push_back(trinket);
    }
    return inventory;
}

int Held(const game::InventorySaveData& inventory, const std::string& key) {
    // The first entry with the key decides; amounts of duplicates are not summed.
    for (const game::ResourceInfo& entry : inventory.collectedResources) {
        if (entry.Key == key) {
            return entry.Amount;
        }
    }
    return 0;
}

int BossKills(const game::ExpeditionsSaveData& expeditions, game::EnemyType boss) {
    for (const game::BossStatistics& statistics : expeditions.bossStatistics) {
        if (statistics.enemyType == boss) {
            return statistics.killsCount;
        }
    }
    return 0;
}

void BreakNestBarrelsBut(const SaveFolder& save, const std::string& kept) {
    auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    // On failure this returns from the helper alone, with nothing stored; the calling test carries
    // on.
    ASSERT_TRUE(expeditions.zombieNests.UnfinishedNest.has_value());
    game::UnfinishedNestData& nest = *expeditions.zombieNests.UnfinishedNest;
    int collected = 0;
    for (game::BarrelLootDropData& barrel : nest.barrelsLootDrops) {
        const std::string guid = barrel.guid.value_or("");
        if (guid != kept) {
            // Added up before the amount is cleared: barrels of 3, 4 and a kept 5 give 7.
            collected += barrel.amount;
            barrel.amount = 0;
            nest.destroyedObjects.push_back(guid);
        }
    }
    // Replaces the earlier total, so a second call would count only barrels that still held
    // something.
    nest.collectedMutagen = collected;
    save.StoreRecord(expeditions);
}

void StoreMakerGameConfig(const SaveFolder& save,
                          const std::function<void(nlohmann::json& gameConfig)>& edit) {
    nlohmann::json document =
        nlohmann::json::parse(game::ShippedGameConfigDocument(ASHCAMP_SOURCE_DIR "/data"));
    // Edits the parsed document in place, so the rest of it is written out unchanged.
    edit(document["game_config"]);
    const std::filesystem::path folder = save.Path() / "maker";
    // An output stream creates no folders, so this comes first.
    std::filesystem::create_directories(folder);
    // The stream is a temporary: it flushes and closes when this statement ends, before any run
    // reads the file.
    std::ofstream(folder / (std::string("GameConfig_") + game::kShippedGameId + "_" +
                            game::kShippedAppVersion + ".json"))
        << document.dump();
}

void StorePlayerPastTheShed(const SaveFolder& save) {
    game::GameSaveDataV2 player = harvest_runs::CampStoryPlayer();
    player.mapsData[game::MapType::CampHub].completedObjectives.push_back(
        harvest_runs::kShedLockObjective);
    save.StoreRecord(player);
    // Starts empty, so the Wood is all this record holds.
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Wood", 5, false);
    save.StoreRecord(inventory);
}

}  // namespace app_test
