/*
 * Builds the main record of a new game in memory and leaves storing it to the caller.
 */
#include "persistence/save/GameSaveDataV2Initializer.h"

#include "persistence/records/GameSaveDataV2.h"

namespace game {

const SaveRecordType& GameSaveDataV2Initializer::RecordType() const {
    return GameSaveDataV2::Type();
}

std::shared_ptr<SaveData> GameSaveDataV2Initializer::Create() {
    auto game = std::make_shared<GameSaveDataV2>();
    // Marked as done from the start, as this record never held older data to convert.
    game->inventoryConverted = true;
    game->tradesConverted = true;
    game->convertersConverted = true;
    std::vector<std::pair<MapType, MapSaveData>> maps;
    maps.emplace_back(MapType::TutorialZone, MapSaveData{});
    maps.emplace_back(MapType::CampHub, MapSaveData{});
    game->mapsData = MapDataDictionary(std::move(maps));
    return game;
}

}  // namespace game
