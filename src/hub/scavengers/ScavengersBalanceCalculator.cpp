/*
 * Turns the remote balance, the upgrade levels and the player's progress into scavenger rewards,
 * chances and costs. Most results start from the total item find, which adds the player's stat,
 * the expedition bonus and the completed scavenger levels. That total feeds the coin base, the
 * resource power and the perk booster chance. The class gathers the inputs, while
 * ScavengersFormulas does the coin, resource and idle arithmetic.
 */
#include "hub/scavengers/ScavengersBalanceCalculator.h"

#include "config/IConfigsService.h"
#include "config/records/ScavengersConfig.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "expeditions/IZonesFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ScavengersFormulas.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

ScavengersBalanceCalculator::ScavengersBalanceCalculator(IConfigsService& configsService,
                                                         IZonesFacade& zonesFacade,
                                                         IScavengersUpgradesService& upgrades,
                                                         IPlayerCoreFacade& playerCore)
    : configsService_(configsService),
      zonesFacade_(zonesFacade),
      upgrades_(upgrades),
      playerCore_(playerCore) {}

ScavengersBalanceCalculator::~ScavengersBalanceCalculator() = default;

// Fetched anew for each calculation and not held in a field, so a replaced remote config counts
// from the next call on.
const ScavengersBalance& ScavengersBalanceCalculator::Balance() {
    return configsService_.RemoteGameConfig().scavengersBalance;
}

int ScavengersBalanceCalculator::CoinBase() {
    const ScavengersBalance& balance = Balance();
    // The flag limits the error to one per calculator, however often rewards are queried. The zero
    // is still handed to ScavengersFormulas::CoinBase, so that function has to cope with it.
    if (balance.secondaryCoinCoef == 0 && !zeroCoinDivisorLogged_) {
        zeroCoinDivisorLogged_ = true;
        engine::log::Error(
            "ScavengersBalance: secondaryCoinCoef is 0, the scavengers give no coins");
    }
    return ScavengersFormulas::CoinBase(balance, CalculateTotalItemFind());
}

int ScavengersBalanceCalculator::CalculateCoinsReward() {
    const int coinBase = CoinBase();
    // A run pays twice the coin base: 40 gives 80. The saturating add stops a huge base at the int
    // limit where a plain sum would overflow.
    return engine::Mathf::SaturatingAdd(coinBase, coinBase);
}

float ScavengersBalanceCalculator::CalculatePerkBoosterChance() {
    const ScavengersBalance& balance = Balance();
    // Linear in the item find and not clamped here: coefficients 0.1 and 0.002 with an item find
    // of 50 give 0.2.
    return balance.perkBoosterCoef +
           balance.perkBoosterCoef2 * static_cast<float>(CalculateTotalItemFind());
}

int ScavengersBalanceCalculator::CalculateTotalItemFind() {
    const float stat = playerCore_.Stats().GetTotalItemFind();
    const int expedition = configsService_.RemoteGameConfig().bonusBalance.GetExpeditionItemFind(
        zonesFacade_.GetCompletedLevelsAmount());
    // The parts are added as floats and cut once at the end: a stat of 10.7 with bonuses 5 and 3
    // gives 18.7, so 18.
    const float total = (stat + static_cast<float>(expedition)) +
                        static_cast<float>(GetScavengersUpgradeItemFind());
    return engine::Mathf::TruncToInt(total);
}

int ScavengersBalanceCalculator::CalculateResourceRewardAmount(const std::string& resourceKey,
                                                               bool isFocused) {
    const ScavengersBalance& balance = Balance();
    const int power = ScavengersFormulas::ResourcePower(balance, CalculateTotalItemFind());
    return ScavengersFormulas::ResourceAmount(balance, power, resourceKey, isFocused);
}

int ScavengersBalanceCalculator::CalculateAllPossibleResourceRewardAmount(
    const std::string& focusedResourceKey) {
    int sum = 0;
    for (const ResourceWeight& entry : Balance().resourceWeights) {
        // An entry counts as focused only when its key equals the given one; a key that matches no
        // entry yields the plain unfocused sum.
        sum = engine::Mathf::SaturatingAdd(
            sum, CalculateResourceRewardAmount(entry.resourceKey,
                                               entry.resourceKey == focusedResourceKey));
    }
    return sum;
}

int ScavengersBalanceCalculator::CalculateGasRequirement() {
    return Balance().gasRequirement;
}

int ScavengersBalanceCalculator::GetItemFindIncreaseForLevel(int levelIndex) {
    const ScavengersLevelConfig* level = upgrades_.GetConfig(levelIndex);
    return level != nullptr ? level->itemFindIncrease : 0;
}

int ScavengersBalanceCalculator::CalculateIdleScrapLoot(int secondsPassed) {
    return ScavengersFormulas::IdleScrap(Balance(), secondsPassed);
}

int ScavengersBalanceCalculator::CalculateIdleCoinsLootPerHour() {
    // Goes through the idle formula with one hour in seconds, so the shown rate follows the same
    // rules as the loot itself.
    return CalculateIdleCoinsLoot(3600);
}

int ScavengersBalanceCalculator::GetScavengersUpgradeItemFind() {
    int itemFind = 0;
    // Stops at the first level that is absent or not completed, so a completed level behind a gap
    // adds nothing. With increases 5 and 7 completed and the third level open, the result is 12.
    for (int index = 0; upgrades_.IsConfigForLevelExist(index) && upgrades_.IsLevelCompleted(index);
         ++index) {
        itemFind = engine::Mathf::SaturatingAdd(itemFind, GetItemFindIncreaseForLevel(index));
    }
    return itemFind;
}

int ScavengersBalanceCalculator::CalculateIdleCoinsLoot(int secondsPassed) {
    // The coin base brings the item find into idle coins; idle scrap above depends on the balance
    // and the time alone.
    return ScavengersFormulas::IdleCoins(Balance(), CoinBase(), secondsPassed);
}

}  // namespace game
