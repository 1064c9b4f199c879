/*
 * Goes through the completed objectives of each map in the main record and appends the trader's
 * unlock where the first trade is recorded without it. The first trade's own id stays in the list.
 */
#include "persistence/migration/CarryFirstTradeToTraderUnlockMigrationStep.h"

#include <algorithm>
#include <string>

#include "foundation/logging/Log.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {
namespace {

constexpr const char* FIRST_TRADE_OBJECTIVE = "97382a0f-c6b5-4838-aeee-0c5c1bf1c33a";

bool Holds(const std::vector<std::string>& list, const std::string& guid) {
    return std::find(list.begin(), list.end(), guid) != list.end();
}

}  // namespace

void CarryFirstTradeToTraderUnlockMigrationStep::Migrate() {
    const std::string unlocked(Constants::TRADER_UNLOCKED_OBJECTIVE);
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    for (auto& [mapType, map] : main->mapsData) {
        std::vector<std::string>& completed = map.completedObjectives;
        // The second test prevents a duplicate: a list with only the trade gains the unlock on the
        // first run and stays unchanged on the next.
        if (Holds(completed, FIRST_TRADE_OBJECTIVE) && !Holds(completed, unlocked)) {
            completed.push_back(unlocked);
            Log::Migration("Recorded the first trade as the trader's unlock");
        }
    }
}

}  // namespace game
