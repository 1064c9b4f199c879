/*
 * Turns the balance tables and two player stats into the ready-made strings of the drop popup.
 * Compute works out item find without and with the player's bonus, then uses that pair to look up
 * and compare the chances. It reads no state besides its arguments.
 */
#include "expeditions/bosses/DropInfoTexts.h"

#include "config/balance/BalanceMath.h"
#include "config/balance/BonusBalance.h"
#include "config/balance/ExpeditionBalance.h"
#include "foundation/utils/NumberText.h"

namespace game {

namespace {

std::string Percent(float value) {
    return Extensions::ToPrettyNumber(value) + "%";
}

// The base chance, or the better one with the player's bonus in green.
std::string Compared(float atBase, float atTotal) {
    return atTotal - atBase > 0.0F ? "<color=green>" + Percent(atTotal) + "</color>"
                                   : Percent(atBase);
}

}  // namespace

DropInfoTexts DropInfoTexts::Compute(const BonusBalance& bonus, const ExpeditionBalance& expedition,
                                     const Player& player, bool boss, int level, int enemyKills) {
    const float stat = player.itemFind;
    const int base = bonus.GetExpeditionItemFind(level);
    // The fraction is cut off after adding: a stat of 12.7 on a base of 30 gives 42.
    const int total = static_cast<int>(stat + static_cast<float>(base));
    const bool bonusShown = stat > 0.0F;
    DropInfoTexts texts;
    texts.main = std::to_string(base);
    if (bonusShown) {
        texts.main += "<color=green> + " + Extensions::ToPrettyNumber(stat) + "</color>";
    }
    const float reward = bonus.GetZombieKillReward(total);
    const float k = 1.0F + player.killCoins;
    int low = 0;
    int high = 0;
    if (boss) {
        const auto coins = static_cast<float>(expedition.GetCoinDrop(stat));
        // With a reward of 5, a coin drop of 100 and k at 1.2, a boss shows 114 - 166: 1.2 * 95,
        // then 40 + 1.2 * 105. Only the upper end includes the kill reward.
        low = balance::RoundHalfEven(k * (coins * 0.95F));
        high = balance::RoundHalfEven(8.0F * reward + k * (coins * 1.05F));
    } else {
        const auto kills = static_cast<float>(enemyKills);
        // A reward of 4, 10 kills and k at 1.5 show 57 - 63.
        low = balance::RoundHalfEven(reward * 0.95F * kills * k);
        high = balance::RoundHalfEven(reward * 1.05F * kills * k);
    }
    texts.coins = std::to_string(low) + " - " + std::to_string(high);
    if (bonusShown) {
        texts.coins = "<color=green>" + texts.coins + "</color>";
    }
    // Shown at the total without a comparison, so unlike fine and great it never turns green.
    texts.common = Percent(bonus.GetQualityData(ItemQuality::Common, total, boss).percentage);
    texts.fine = Compared(bonus.GetQualityData(ItemQuality::Fine, base, boss).percentage,
                          bonus.GetQualityData(ItemQuality::Fine, total, boss).percentage);
    texts.great = Compared(bonus.GetQualityData(ItemQuality::Great, base, boss).percentage,
                           bonus.GetQualityData(ItemQuality::Great, total, boss).percentage);
    texts.perk =
        boss ? "100%" : Compared(bonus.GetPerkDropChance(base), bonus.GetPerkDropChance(total));
    return texts;
}

}  // namespace game
