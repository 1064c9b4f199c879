/*
 * Identifies a started trade among saved records by comparing its contents.
 */
#include "economy/trading/SavedTradeMatch.h"

#include <algorithm>

namespace game {

// The key and start text are optional values: a missing one equals another missing one but differs
// from an empty text.
bool SameSavedTrade(const TradeSaveData& a, const TradeSaveData& b) {
    return a.offerResourceKey == b.offerResourceKey &&
           a.offerResourceAmount == b.offerResourceAmount && a.tradeDuration == b.tradeDuration &&
           a.tradeType == b.tradeType && a.startTime == b.startTime &&
           a.requiredResources == b.requiredResources;
}

// The iterator points into the caller's list, so adding or erasing records can invalidate it.
std::vector<TradeSaveData>::iterator FindSavedTrade(std::vector<TradeSaveData>& records,
                                                    const TradeSaveData& trade) {
    return std::find_if(records.begin(), records.end(),
                        [&](const TradeSaveData& record) { return SameSavedTrade(record, trade); });
}

}  // namespace game
