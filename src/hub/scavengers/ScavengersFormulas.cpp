/*
 * Turns balance settings and plain numbers into reward amounts, without state or side effects.
 * CoinBase and ResourcePower work from the item find; their results are the inputs of IdleCoins
 * and ResourceAmount. Settings that would lead to a division by zero give 0 instead.
 */
#include "hub/scavengers/ScavengersFormulas.h"

#include <algorithm>
#include <cmath>

#include "config/balance/ScavengersBalance.h"
#include "engine/math/Mathf.h"

namespace game::ScavengersFormulas {

namespace {

const ResourceWeight* FindWeight(const ScavengersBalance& balance, const std::string& key) {
    const auto found =
        std::find_if(balance.resourceWeights.begin(), balance.resourceWeights.end(),
                     [&key](const ResourceWeight& entry) { return entry.resourceKey == key; });
    return found != balance.resourceWeights.end() ? &*found : nullptr;
}

}  // namespace

int CoinBase(const ScavengersBalance& balance, int totalItemFind) {
    if (balance.secondaryCoinCoef == 0) {
        return 0;
    }
    // Both operands are cast so the division keeps its fraction: a find of 125 with coefficients
    // 50 and 10 gives (2.5 + 1) * 10 = 35.
    const float base =
        (static_cast<float>(totalItemFind) / static_cast<float>(balance.secondaryCoinCoef) + 1.0F) *
        static_cast<float>(balance.mainCoinCoef);
    return std::max(0, engine::Mathf::TruncToInt(base));
}

int ResourcePower(const ScavengersBalance& balance, int totalItemFind) {
    // The logarithm of 0 is minus infinity. A find of exactly 1 gives the base as well, since
    // log10(1) is 0.
    if (totalItemFind < 1) {
        return balance.resourcePowerBase;
    }
    // A find of 200 with a coefficient of 10 and a base of 5 gives 2.301 * 10 + 5 = 28.01, cut to
    // 28.
    const float power =
        std::log10(static_cast<float>(totalItemFind)) * static_cast<float>(balance.resourceCoef) +
        static_cast<float>(balance.resourcePowerBase);
    return engine::Mathf::TruncToInt(power);
}

int ResourceAmount(const ScavengersBalance& balance, int resourcePower,
                   const std::string& resourceKey, bool isFocused) {
    const ResourceWeight* entry = FindWeight(balance, resourceKey);
    if (entry == nullptr) {
        return 0;
    }
    // The weight is a divisor, so halving it doubles the yield before truncation: power 30 at
    // weight 4 gives 7, and 15 when focused.
    const float weight = isFocused ? entry->weight * 0.5F : entry->weight;
    // Written as a negated comparison so that a NaN weight is turned away too.
    if (!(weight > 0.0F)) {
        return 0;
    }
    return std::max(0, engine::Mathf::TruncToInt(static_cast<float>(resourcePower) / weight));
}

int IdleCoins(const ScavengersBalance& balance, int coinBase, int secondsPassed) {
    const int capHours = balance.maxIdleExplorationTimeInSeconds / 3600;
    if (capHours <= 0 || coinBase <= 0) {
        return 0;
    }
    // Whole hours count up to the cap's, so the coins stay at the last step past the cap.
    const int hours = std::clamp(secondsPassed / 3600, 0, capHours);
    // Dividing first makes every hour worth the same whole number of coins: a base of 100 over 8
    // hours pays 12 an hour and 96 at the cap.
    return (coinBase / capHours) * hours;
}

int IdleScrap(const ScavengersBalance& balance, int secondsPassed) {
    if (balance.maxIdleScrapReward <= 0) {
        return 0;
    }
    // Widened before multiplying by 60 so the product cannot overflow. A gain setting of 8 and a
    // maximum of 10 give 480 / 10 = 48 minutes a piece, so 100 minutes yield 2.
    const long long minutesPerPiece =
        static_cast<long long>(balance.scrapGainPerMaxHours) * 60 / balance.maxIdleScrapReward;
    // A maximum above the total minutes truncates to 0, which must not become the divisor below.
    if (minutesPerPiece <= 0) {
        return 0;
    }
    return static_cast<int>(std::clamp<long long>((secondsPassed / 60) / minutesPerPiece, 0,
                                                  balance.maxIdleScrapReward));
}

}  // namespace game::ScavengersFormulas
