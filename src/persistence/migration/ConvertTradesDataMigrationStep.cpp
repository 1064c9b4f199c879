#include "persistence/migration/ConvertTradesDataMigrationStep.h"

#include <utility>

#include "foundation/logging/Log.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/TradesSaveData.h"

namespace game {

void ConvertTradesDataMigrationStep::Migrate() {
    if (!saveDataService_.HasData<GameSaveDataV2>()) {
        return;
    }
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    const auto trades = saveDataService_.LoadData<TradesSaveData>();
    if (main->tradesConverted) {
        return;
    }
    if (!main->tradesInProgress.empty()) {
        trades->tradesInProgress = std::move(main->tradesInProgress);
        main->tradesInProgress.clear();
    }
    main->tradesConverted = true;
    // The trades first: the main record must not lose its copy before the move is stored.
    saveDataService_.SaveData(trades);
    saveDataService_.SaveData(main);
    Log::Migration("Moved Trades data from GameSaveDataV2 to TradesSaveData");
}

}  // namespace game
