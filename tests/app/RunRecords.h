#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ResourceInfo.h"
#include "tests/app/AshcampRun.h"

namespace app_test {

// A camp player past the garage door, so the expedition map is open.
game::GameSaveDataV2 PastGaragePlayer();

// A repair of `building` on that hub map started long ago with `placed` put in, so it has run
// out.
void AddRunOutRepair(game::GameSaveDataV2& player, const std::string& building,
                     std::vector<game::ResourceInfo> placed,
                     game::MapType map = game::MapType::CampHub);

// Of each zone, its first `levels` levels completed.
game::ExpeditionsSaveData CompletedLevels(
    std::initializer_list<std::pair<game::ExpeditionZoneName, int>> zoneLevels);

// 10 gas and trinkets for 110 attack and 250 health: 940 combat power, the hotel boss's first
// difficulty (828) and not its second (1036). Every trinket type in saved order, as the game
// writes them; the unfound ones at None.
game::InventorySaveData FirstBossFighterInventory();

// How much of the resource the inventory holds; 0 when none.
int Held(const game::InventorySaveData& inventory, const std::string& key);

// How often the boss has been killed; 0 when never.
int BossKills(const game::ExpeditionsSaveData& expeditions, game::EnemyType boss);

// Seed 50's lowest barrel: the marked one of the first nest level, and the one a continued run
// walks to.
inline constexpr const char* kNestLevelOneLowestBarrel = "d42701f5-27e0-540f-a54a-d10658480606";

// The saved nest run with every barrel but `kept` broken and its mutagen collected.
void BreakNestBarrelsBut(const SaveFolder& save, const std::string& kept);

// The local maker's configuration document: the shipped one with `edit` applied to its game
// configuration.
void StoreMakerGameConfig(const SaveFolder& save,
                          const std::function<void(nlohmann::json& gameConfig)>& edit);

// A camp player with the shed open, so the bunker's generator is the camp's objective, and the
// 5 Wood its repair asks for.
void StorePlayerPastTheShed(const SaveFolder& save);

}  // namespace app_test
