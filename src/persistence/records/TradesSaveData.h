/*
 * Groups the trades in progress, the train's trades and its current offers into one saved record,
 * with the time of the last train reset beside them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/NullableText.h"
#include "persistence/records/TradeSaveData.h"

namespace game {

// One current offer of the train.
struct SavedTrainTrade {
    NullableText identifier;
    std::vector<int> uniqueRequirements;

    static void Describe(engine::Schema<SavedTrainTrade>& s);
};

class TradesSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    // Called through a SaveData reference, this still gives the descriptor of the actual record.
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<TradesSaveData>& s);

    std::vector<TradeSaveData> tradesInProgress;
    // Uses the same form as tradesInProgress but is a separate list, so code looking for a running
    // trade has to pick the right one.
    std::vector<TradeSaveData> trainTradesInProgress;
    std::vector<SavedTrainTrade> currentAvailableTrainTrades;
    // 0 makes the next check reset the train's offers.
    std::int64_t lastTrainResetTimestamp = 0;
};

}  // namespace game
