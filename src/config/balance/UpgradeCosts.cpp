/*
 * Fills the default upgrade prices, rising linearly: entry 0 costs 2 scrap and 500 cash, entry 118
 * costs 120 and 30000.
 */
#include "config/balance/UpgradeCosts.h"

namespace game {

UpgradeCosts::UpgradeCosts() : scrapCost(119), cashCost(119) {
    for (int i = 0; i < 119; ++i) {
        scrapCost[i] = i + 2;
        cashCost[i] = 500 + 250 * i;
    }
}

void UpgradeCosts::Describe(engine::Schema<UpgradeCosts>& schema) {
    CONFIG_MEMBER(schema, UpgradeCosts, scrapCost);
    CONFIG_MEMBER(schema, UpgradeCosts, cashCost);
}

}  // namespace game
