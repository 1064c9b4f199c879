#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/InventorySaveData.h"
#include "persistence/records/TradesSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace trader_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kPlanks = "Planks for coins";
constexpr int kDealFrames = 950;
constexpr int kClaimFrames = 600;
constexpr long long kPlanksWait = 600;  // seconds the planks trade takes
const std::filesystem::path kDealScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/TraderDeal.input";
const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/TraderClaim.input";

std::vector<std::string> Identifiers(const std::vector<game::TradeSaveData>& trades) {
    std::vector<std::string> identifiers;
    for (const game::TradeSaveData& trade : trades) {
        identifiers.push_back(trade.identifierTrade.value_or(""));
    }
    return identifiers;
}

std::vector<std::string> TrainSet(const game::TradesSaveData& trades) {
    std::vector<std::string> identifiers;
    for (const game::SavedTrainTrade& trade : trades.currentAvailableTrainTrades) {
        identifiers.push_back(trade.identifier.value_or(""));
    }
    return identifiers;
}

// The player walks from the truck to the trader and taps its floating widget (its icon lies
// over the button; a tap on it reaches the button), pays the planks trade from the list with
// the save's wood and branches and closes the list, so the trader deals; the machinist's
// widget then opens the train's list. A second start, the server's clock past the trade's
// wait, shows the widget's badge (the script taps it) and claims the coins from the list; the
// started trade, the day's train set and the coins are what the next start reads.
TEST(TraderRun, APaidTradeDealsWaitsOutARestartAndItsCoinsAreClaimedForGood) {
    SaveFolder save;
    save.StoreSave("CampWithPlankStock");

    // The train's set is the day's: the clock does not pass midnight in the trade's wait.
    const long long day = app_test::WithinOneDay(kPlanksWait);
    const RunResult deal = RunAshcamp(save, kDealFrames, {}, kDealScript, {}, day);

    ASSERT_EQ(deal.exitCode, 0) << deal.log;
    EXPECT_THAT(deal.fight, Contains("dialog: TraderDialog opened"));
    EXPECT_THAT(deal.fight, Contains("dialog: TrainDialog opened"));
    EXPECT_THAT(deal.trades,
                ElementsAre(std::string("trade: ") + kPlanks + " started", "trader: deal played"));
    const auto paid = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(paid, "Wood"), 0);
    EXPECT_EQ(Held(paid, "Branch"), 0);
    const auto started = save.StoredRecord<game::TradesSaveData>();
    EXPECT_THAT(Identifiers(started.tradesInProgress), ElementsAre(kPlanks));
    const std::vector<std::string> trainSet = TrainSet(started);
    EXPECT_THAT(trainSet, Not(IsEmpty()));
    const int coins = Held(paid, "currency_coins");

    const RunResult claim = RunAshcamp(save, kClaimFrames, {}, kClaimScript, {}, day + kPlanksWait);

    ASSERT_EQ(claim.exitCode, 0) << claim.log;
    EXPECT_THAT(claim.taps, Contains(HasSubstr("/Action/Badge")));
    EXPECT_THAT(claim.trades, ElementsAre(std::string("trade: ") + kPlanks + " claimed"));
    EXPECT_THAT(claim.loot, Contains("currency_coins 50 from trader"));
    const auto claimed = save.StoredRecord<game::TradesSaveData>();
    EXPECT_THAT(claimed.tradesInProgress, IsEmpty());
    EXPECT_EQ(TrainSet(claimed), trainSet);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "currency_coins"), coins + 50);

    const RunResult again = RunAshcamp(save, 200, {}, {}, {}, day + kPlanksWait);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.loot, Not(Contains(HasSubstr("currency_coins"))));
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "currency_coins"), coins + 50);
    EXPECT_EQ(TrainSet(save.StoredRecord<game::TradesSaveData>()), trainSet);
}

}  // namespace trader_run
