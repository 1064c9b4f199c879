#include "config/balance/UpgradeCosts.h"

namespace game {

UpgradeCosts::UpgradeCosts() : scrapCost(119), cashCost(119) {
    for (int i = 0; i < 119; ++i) {
        scrapCost[i] = i + 2;
        cashCost[i] = 500 + 250 * i;
    }
}

}  // namespace game
