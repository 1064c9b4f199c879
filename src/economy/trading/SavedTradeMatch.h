#pragma once

#include <vector>

#include "persistence/records/TradeSaveData.h"

namespace game {

// Whether two saved trades are the same started trade: reward, amount, duration, partner,
// start text and the whole price in order. Names and tier are not compared.
bool SameSavedTrade(const TradeSaveData& a, const TradeSaveData& b);

// The first record of the list that is the same started trade, or the end.
std::vector<TradeSaveData>::iterator FindSavedTrade(std::vector<TradeSaveData>& records,
                                                    const TradeSaveData& trade);

}  // namespace game
