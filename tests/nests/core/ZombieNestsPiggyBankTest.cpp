/*
 * Checks how mutagen is stored in a chain of piggy banks and how a full bank's limited offer
 * works. Stored mutagen fills the last bank up to its tier's capacity and spills into new ones, so
 * a bank with room is left at the end. Seeing a full bank starts its timed bonus, which depends on
 * the test clock. Initialize also rebuilds saved banks that no longer fit the configured
 * capacities.
 */
#include <gtest/gtest.h>

#include "tests/nests/core/NestsCoreRig.h"

namespace game::nests_test {
namespace {

class ZombieNestsPiggyBankTest : public ::testing::Test, protected NestsCoreRig {};

struct StoreCase {
    std::vector<int> stores;
    std::vector<int> banks;
};

TEST_F(ZombieNestsPiggyBankTest, StoringFillsBanksInTurnAndKeepsOneFilling) {
    // 8000 splits into 2400 + 5000 + 600. An exact 2400 still opens an empty second bank, and a
    // negative amount changes nothing.
    for (const StoreCase& c : {StoreCase{{}, {0}}, StoreCase{{3000}, {2400, 600}},
                               StoreCase{{2400}, {2400, 0}}, StoreCase{{8000}, {2400, 5000, 600}},
                               StoreCase{{2000, 2000}, {2400, 1600}}, StoreCase{{-50}, {0}}}) {
        // Clearing and initializing again gives each case a single empty bank, numbered from 1.
        Nests().PiggyBanks.clear();
        piggyBank.Initialize();
        for (const int amount : c.stores) {
            piggyBank.StoreMutagenToPiggyBank(amount);
        }
        EXPECT_EQ(BankAmounts(), c.banks);
    }
    EXPECT_EQ(Nests().PiggyBanks.back().number, 1);
}

TEST_F(ZombieNestsPiggyBankTest, TheMultiplierCountsInWholeNumbers) {
    Balance().piggyBankStoredMutagenMultiplier = 1.5F;
    piggyBank.StoreMutagenToPiggyBank(100);
    Balance().piggyBankStoredMutagenMultiplier = 2.0F;
    piggyBank.StoreMutagenToPiggyBank(100);
    // 1.5 counts as 1, so the banks hold 100 + 200 = 300 and not 350.
    EXPECT_EQ(BankAmounts(), (std::vector<int>{300}));
}

TEST_F(ZombieNestsPiggyBankTest, AFullBankSeenStartsItsOfferAndPaysTheBonusWhileItRuns) {
    piggyBank.StoreMutagenToPiggyBank(3000);
    EXPECT_TRUE(piggyBank.IsNotificationActive());
    // Bank 1 is full but not yet seen, so its index 0 is still the answer; it moves to 1 once the
    // bank is marked as seen. Indexes start at 0 and numbers at 1.
    EXPECT_EQ(piggyBank.GetLastNotFilledPiggyBankIndex(), 0);
    EXPECT_EQ(piggyBank.GetMutagenAmount(1), 2400);
    // Negative time means that the offer has not started.
    EXPECT_LT(piggyBank.GetLimitedOfferTimeLeft(1), engine::TimeSpan::Zero());

    piggyBank.MarkPiggyBankAsSeen(1);
    EXPECT_EQ(piggyBank.GetLimitedOfferTimeLeft(1).TotalSeconds(), 86400.0);
    EXPECT_EQ(piggyBank.GetLastNotFilledPiggyBankIndex(), 1);
    piggyBank.MarkPiggyBankAsSeen(2);
    EXPECT_FALSE(piggyBank.IsNotificationActive());
    EXPECT_EQ(piggyBank.CalculateBonusMutagenAmount(1), 360);
    // The bonus is 15 percent of the capacity, not of the content: bank 2 holds only 600, yet 5000
    // gives 750.
    EXPECT_EQ(piggyBank.CalculateBonusMutagenAmount(2), 750);
    EXPECT_EQ(piggyBank.GetMutagenAmount(1), 2760);

    // Exactly one day later the offer is over, so the amount drops from 2760 back to 2400.
    clock.SetNow(clock.now.ToUnixSeconds() + 86400);
    EXPECT_EQ(piggyBank.GetMutagenAmount(1), 2400);
    EXPECT_EQ(piggyBank.GetFullPiggyBanksAmount(), 1);

    piggyBank.SelectPiggyBank(1);
    piggyBank.RemovePiggyBank(1);
    EXPECT_EQ(piggyBank.SelectedPiggyBank(), nullptr);
    // Together with the 600 already there, 5000 does not fit in bank 2. The new bank gets number
    // 3; the removed number 1 is not used again.
    piggyBank.StoreMutagenToPiggyBank(5000);
    EXPECT_EQ(Nests().PiggyBanks.front().number, 2);
    EXPECT_EQ(Nests().PiggyBanks.back().number, 3);
}

TEST_F(ZombieNestsPiggyBankTest, ALoweredCapacityRebuildsTheBanksWithTheSameTotal) {
    Nests().PiggyBanks = {{1, 0, 2400, 2400}, {2, 0, 4000, 0}};
    // The multiplier stands for new mutagen only; the total is stored once already.
    Balance().piggyBankStoredMutagenMultiplier = 2.0F;
    // Bank 2 now holds more than it may. The total of 6400 is laid out afresh as 2400 + 3000 +
    // 1000.
    Balance().piggyBankTiers[1].capacity = 3000;
    piggyBank.Initialize();
    EXPECT_EQ(BankAmounts(), (std::vector<int>{2400, 3000, 1000}));
    EXPECT_EQ(Nests().PiggyBanks.front().number, 1);
}

TEST_F(ZombieNestsPiggyBankTest, TiersThatCannotHoldMutagenFallBackToTheBuiltInOnes) {
    for (const std::vector<ZombieNestsPiggyBankTier>& tiers :
         {std::vector<ZombieNestsPiggyBankTier>{},
          std::vector<ZombieNestsPiggyBankTier>{{StoreProductTypeId::PiggyBank_01, 0}}}) {
        Nests().PiggyBanks.clear();
        Balance().piggyBankTiers = tiers;
        piggyBank.StoreMutagenToPiggyBank(3000);
        EXPECT_EQ(BankAmounts(), (std::vector<int>{2400, 600}));
    }
    // Both passes fall back, but the error is logged once.
    EXPECT_EQ(log.Count("built-in tiers are used"), 1);
}

TEST_F(ZombieNestsPiggyBankTest, AnEmptyListAnswersNoBankLogged) {
    EXPECT_EQ(piggyBank.GetPiggyBankByNumber(1), nullptr);
    EXPECT_EQ(piggyBank.GetPiggyBankByIndex(0), nullptr);
    EXPECT_EQ(log.Count("Piggy banks data is null or empty"), 2);
    // The list getter answers with one bank even though the saved list was empty, so index 3 below
    // is simply out of range.
    EXPECT_EQ(piggyBank.GetPiggyBanks().size(), 1U);
    EXPECT_EQ(piggyBank.GetPiggyBankByIndex(3), nullptr);
}

}  // namespace
}  // namespace game::nests_test
