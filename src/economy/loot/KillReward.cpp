/*
 * Turns a kill's base reward into a whole number of coins and splits such a number into drops.
 */
#include "economy/loot/KillReward.h"

#include <algorithm>
#include <cmath>

#include "config/balance/BalanceMath.h"

namespace game::kill_reward {

std::vector<int> SplitCoins(int reward, int maxDrops) {
    std::vector<int> drops;
    if (reward < 1) {
        return drops;
    }
    maxDrops = std::max(maxDrops, 1);
    if (reward <= maxDrops) {
        drops.assign(static_cast<std::size_t>(reward), 1);
        return drops;
    }
    // With 17 coins and 5 drops the share is 3 and the rest 2: six drops, one above maxDrops.
    const int share = reward / maxDrops;
    drops.assign(static_cast<std::size_t>(maxDrops), share);
    if (const int rest = reward - maxDrops * share; rest >= 1) {
        drops.push_back(rest);
    }
    return drops;
}

int Finish(float base, float killCoins, bool inExpedition, float factor) {
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(base > 0.0F) || !std::isfinite(base)) {
        return 0;
    }
    float reward = base;
    if (inExpedition && killCoins > 0.0F) {
        reward *= killCoins + 1.0F;
    }
    reward *= factor;
    if (!std::isfinite(reward) || reward <= 0.0F) {
        return 0;
    }
    // Base 3 with killCoins 0.5 and factor 1 gives 4.5, rounded to 4.
    return balance::RoundHalfEven(reward);
}

}  // namespace game::kill_reward
