/*
 * Describes the trades record and its train offers, and supplies the descriptor by which stores
 * know the record.
 */
#include "persistence/records/TradesSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

void SavedTrainTrade::Describe(engine::Schema<SavedTrainTrade>& s) {
    s.Field("identifier", &SavedTrainTrade::identifier);
    s.Field("uniqueRequirements", &SavedTrainTrade::uniqueRequirements);
}

const SaveRecordType& TradesSaveData::Type() {
    // One object for the whole run, created at the first call; RecordType returns the same one, so
    // its address can identify the type.
    static const SaveRecordTypeOf<TradesSaveData> type("TradesSaveData");
    return type;
}

void TradesSaveData::Describe(engine::Schema<TradesSaveData>& s) {
    s.Field("tradesInProgress", &TradesSaveData::tradesInProgress);
    s.Field("trainTradesInProgress", &TradesSaveData::trainTradesInProgress);
    s.Field("currentAvailableTrainTrades", &TradesSaveData::currentAvailableTrainTrades);
    s.Field("lastTrainResetTimestamp", &TradesSaveData::lastTrainResetTimestamp);
}

const SaveRecordType& TradesSaveData::RecordType() const {
    return Type();
}

}  // namespace game
