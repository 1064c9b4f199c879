/*
 * Compares the display strings that DropInfoTexts::Compute makes from default balances, first
 * without and with an item find bonus, then for a boss level.
 */
#include <gtest/gtest.h>

#include "config/balance/BonusBalance.h"
#include "config/balance/ExpeditionBalance.h"
#include "expeditions/bosses/DropInfoTexts.h"

namespace {

using game::DropInfoTexts;

// Level 3 with the default balance: 10 item find per level.
TEST(DropInfoTexts, TheItemFindBonusShowsInGreenOnlyWhenThePlayerHasOne) {
    const game::BonusBalance bonus;
    const game::ExpeditionBalance expedition;

    const DropInfoTexts plain =
        DropInfoTexts::Compute(bonus, expedition, {0.0F, 0.0F}, false, 3, 20);
    // Level 3 times 10 item find per level gives 30.
    EXPECT_EQ(plain.main, "30");
    EXPECT_EQ(plain.coins.find("<color"), std::string::npos) << plain.coins;
    EXPECT_EQ(plain.fine.find("<color"), std::string::npos) << plain.fine;

    const DropInfoTexts bonused =
        DropInfoTexts::Compute(bonus, expedition, {5.0F, 0.0F}, false, 3, 20);
    EXPECT_EQ(bonused.main, "30<color=green> + 5</color>");
    // Searching backwards from position 0 can match at the start alone, so the whole coin text has
    // to open with the colour tag, while the main text keeps its base number plain.
    EXPECT_EQ(bonused.coins.rfind("<color=green>", 0), 0U) << bonused.coins;
}

TEST(DropInfoTexts, ABossLevelAlwaysDropsAPerkBooster) {
    const DropInfoTexts boss = DropInfoTexts::Compute(
        game::BonusBalance{}, game::ExpeditionBalance{}, {0.0F, 0.0F}, true, 3, 0);
    EXPECT_EQ(boss.perk, "100%");
    EXPECT_NE(boss.coins, "0 - 0");
}

}  // namespace
