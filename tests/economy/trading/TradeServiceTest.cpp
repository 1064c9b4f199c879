/*
 * Follows trades through the service from start to claim: payment, the saved record, completion,
 * reward, restarts, skipped waits and damaged saves. A test holds its own copy of a trade; the
 * service writes the start into that copy and later matches it against the saved list. Time moves
 * only through the rig, and completion is announced when the service is ticked or changes a trade.
 * Many checks compare the whole journal, so an extra, missing or misplaced step fails them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "tests/economy/trading/TradeRig.h"

namespace game::trading_test {
namespace {

constexpr const char* PLANKS = "Planks for coins";  // 50 coins for 10 Wood and 5 Branch, 600 s

class TradeServiceTest : public ::testing::Test {
protected:
    TradeService& Service() { return *rig.service; }
    // Holds exactly the price, so nothing is left after the start. The returned copy carries the
    // start time the service wrote, which later claims and skips need.
    TradeData StartPlanks() {
        rig.Hold("Wood", 10);
        rig.Hold("Branch", 5);
        TradeData trade = rig.Offered(PLANKS);
        Service().StartTrade(trade);
        return trade;
    }
    TradeRig rig;
};

// Each refusal has a single cause, because everything else in its row would allow the start. A new
// rig per row keeps saved trades and stock from leaking into the next.
TEST_F(TradeServiceTest, StartIsRefusedOfflineWhileRunningOrShortOfAPack) {
    struct Case {
        const char* name;
        int wood;
        bool online;
        bool alreadyStarted;
        bool expected;
    };
    const Case cases[] = {
        {"affordable", 10, true, false, true},
        {"offline", 10, false, false, false},
        {"one wood short", 9, true, false, false},
        {"the running trade itself", 10, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeRig fresh;
        fresh.Hold("Branch", 5);
        // Taken before any start, since a running trade is no longer among the offers.
        TradeData trade = fresh.Offered(PLANKS);
        if (c.alreadyStarted) {
            // Enough for the start and more; the amounts are set again below, so the refusal of
            // the running trade cannot come from lack of stock.
            fresh.Hold("Wood", 20);
            fresh.service->StartTrade(trade);
        }
        fresh.Hold("Wood", c.wood);
        fresh.Hold("Branch", 5);
        fresh.time.hasConnection = c.online;
        EXPECT_EQ(fresh.service->CanStartTrade(trade), c.expected);
    }
    // With no packs in the price there is nothing to be short of.
    EXPECT_TRUE(Service().CanStartTrade(rig.Handmade("currency_coins", 1, {})));
}

// Of 12 wood the price takes 10, which leaves 2. The save follows both spends, so the record never
// shows a running trade that is not yet paid, and listeners are told last, when stock and save
// already agree.
TEST_F(TradeServiceTest, AStartPaysSavesReportsThenRaisesInOrder) {
    rig.Hold("Wood", 12);
    rig.Hold("Branch", 5);
    // Watched only after the stock is set, so the setup leaves no lines in the journal.
    rig.Watch("Wood");
    rig.Watch("Branch");
    rig.Listen();
    TradeData trade = rig.Offered(PLANKS);

    Service().StartTrade(trade);

    EXPECT_EQ(rig.journal, (Journal{"spend Wood 10 trade_start", "spend Branch 5 trade_start",
                                    "save", "timer trader 600", "trade started currency_coins",
                                    "changed Planks for coins", "started Planks for coins"}));
    EXPECT_EQ(rig.Held("Wood"), 2);
    ASSERT_EQ(rig.Trades().tradesInProgress.size(), 1U);
    // The start is saved as text in the clock's own format, at the present moment of the rig.
    EXPECT_EQ(rig.Trades().tradesInProgress[0].startTime,
              rig.clock.ToFormattedDateTime(rig.time.now));
    EXPECT_TRUE(Service().IsTradeInProgress(trade));
}

// The second pack is one short, yet the wood of the first is untouched: the whole price is checked
// before any of it is spent.
TEST_F(TradeServiceTest, AStartShortOfAPackPaysNothingAndSavesNothing) {
    rig.Hold("Wood", 10);
    rig.Hold("Branch", 4);
    TradeData trade = rig.Offered(PLANKS);

    Service().StartTrade(trade);

    EXPECT_FALSE(trade.Started());
    EXPECT_EQ(rig.Held("Wood"), 10);
    EXPECT_EQ(rig.Held("Branch"), 4);
    EXPECT_TRUE(rig.Trades().tradesInProgress.empty());
    EXPECT_TRUE(rig.saves.localPasses.empty());
}

// Two entries share an identifier and differ in their requirement. Starting the trade uses up the
// first and leaves the one with requirement 0, so the same trade can still be taken again that
// day.
TEST_F(TradeServiceTest, ATrainStartPaysAsTheTrainAndTakesOnlyTheFirstListedEntry) {
    const TrainTrade& planks =
        *rig.configs.service.TrainTradeOffersConfig()->FindTrade("Train planks");
    // Requirement 1 is the pack of 15 branches. The empty second member is the start time, so the
    // trade counts as not started.
    TradeData trade{MakeTrainOffer(TradeOffer{}, planks, std::vector<int>{1}), {}};
    rig.Trades().currentAvailableTrainTrades = {{"Train planks", {1}}, {"Train planks", {0}}};
    rig.Hold("Branch", 15);
    rig.Watch("Branch");

    Service().StartTrade(trade);

    // The source differs from the trader's "trade_start", which keeps the two kinds of spending
    // apart.
    EXPECT_EQ(rig.journal.front(), "spend Branch 15 train_trade_start");
    ASSERT_EQ(rig.Trades().currentAvailableTrainTrades.size(), 1U);
    EXPECT_EQ(rig.Trades().currentAvailableTrainTrades[0].uniqueRequirements, std::vector<int>{0});
    EXPECT_EQ(rig.Trades().trainTradesInProgress.size(), 1U);
    EXPECT_TRUE(rig.Trades().tradesInProgress.empty());
}

// The reward is granted and the trade removed before the save, so one pass holds both. Listeners
// hear of it after that.
TEST_F(TradeServiceTest, AClaimGrantsRemovesResetsTheAdCountersThenRaisesInOrder) {
    TradeData trade = StartPlanks();
    // The full duration is enough; no extra second is needed.
    rig.Advance(600);
    rig.Watch("currency_coins");
    rig.Listen();
    // Drops the lines written by the start, leaving those of the claim.
    rig.journal.clear();
    const int coins = rig.Held("currency_coins");

    const auto presented = Service().ClaimTrade(trade);

    // One counter is reset for each pack of the price and one for the waiting time, with keys made
    // of the trade's identifier and the pack's key or "time".
    EXPECT_EQ(rig.journal,
              (Journal{"gain currency_coins 50 trader", "reset tr_Planks for coins_Wood",
                       "reset tr_Planks for coins_Branch", "reset tr_Planks for coins_time",
                       "trade claimed currency_coins", "save", "changed Planks for coins",
                       "claimed Planks for coins"}));
    ASSERT_TRUE(presented.has_value());
    ASSERT_EQ(presented->size(), 1U);
    // The returned pack is not the measure of the gain: it shows 1 while the inventory receives
    // 50.
    EXPECT_EQ((*presented)[0].amount, 1);
    EXPECT_EQ(rig.Held("currency_coins"), coins + 50);
    EXPECT_TRUE(rig.Trades().tradesInProgress.empty());
}

// Each row starts and saves a real trade, then spoils one condition. A refused claim grants
// nothing and leaves the saved trade in place.
TEST_F(TradeServiceTest, AClaimTakesOnlyASavedCompletedTradeWhileOnline) {
    struct Case {
        const char* name;
        std::function<TradeData(TradeRig&, TradeData)> prepare;
    };
    const Case cases[] = {
        {"offline",
         [](TradeRig& r, TradeData t) {
             // The wait is over before the connection goes, so only the lost connection can refuse
             // the claim.
             r.Advance(600);
             r.time.hasConnection = false;
             return t;
         }},
        {"one second early",
         [](TradeRig& r, TradeData t) {
             // 599 of 600 seconds have passed.
             r.Advance(599);
             return t;
         }},
        {"never saved, start forged",
         [](TradeRig& r, TradeData t) {
             // The saved trade is complete and the copy, 700 seconds old by its own start, looks
             // complete too. Their starts differ, so the copy matches no saved trade and is
             // refused.
             r.Advance(600);
             t.startTime = r.clock.ToFormattedDateTime(r.time.now.AddSeconds(-700));
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeRig fresh;
        fresh.Hold("Wood", 10);
        fresh.Hold("Branch", 5);
        TradeData trade = fresh.Offered(PLANKS);
        fresh.service->StartTrade(trade);
        const int coins = fresh.Held("currency_coins");

        // The argument is evaluated first, so the row has changed the rig's clock or connection by
        // the time the claim runs.
        EXPECT_FALSE(fresh.service->ClaimTrade(c.prepare(fresh, trade)).has_value());

        EXPECT_EQ(fresh.Held("currency_coins"), coins);
        EXPECT_EQ(fresh.Trades().tradesInProgress.size(), 1U);
    }
}

// Claiming 5 random scrap draws real kinds of scrap. The sum of the returned packs and the sum of
// the inventory's gains must both be 5, so what is shown is what was granted.
TEST_F(TradeServiceTest, RandomScrapReturnsTheDrawnPacksWhichAreWhatTheInventoryGains) {
    TradeData trade = rig.Handmade("material_scrap_random", 5, {});
    Service().StartTrade(trade);
    rig.Advance(60);
    // Read before the claim, one amount per kind in the order of the database; the later loop
    // walks the same list, so the index pairs them up.
    std::vector<int> before;
    for (const MaterialResourceConfig* scrap :
         rig.configs.service.Database()->GetAllScrapResources()) {
        before.push_back(rig.Held(scrap->key));
    }

    const auto presented = Service().ClaimTrade(trade);

    ASSERT_TRUE(presented.has_value());
    const int drawn =
        std::accumulate(presented->begin(), presented->end(), 0,
                        [](int sum, const ResourcePack& p) { return sum + p.amount; });
    EXPECT_EQ(drawn, 5);
    int gained = 0;
    std::size_t i = 0;
    for (const MaterialResourceConfig* scrap :
         rig.configs.service.Database()->GetAllScrapResources()) {
        gained += rig.Held(scrap->key) - before[i++];
    }
    EXPECT_EQ(gained, 5);
    EXPECT_EQ(rig.Held("material_scrap_random"), 0);
}

// Both ticks ask the clock with the saved timestamp and one day, but only the second, with the
// reset due, turns to the creator. It asks for the train with refresh set.
TEST_F(TradeServiceTest, ATickAsksForTheTrainOffersOnlyWhenTheDailyResetIsDue) {
    rig.Trades().lastTrainResetTimestamp = 1234;
    // Notes each request and returns nothing. It leaves the saved timestamp alone, which is why
    // both ticks ask about 1234.
    struct Creator : ITradeOffersCreator {
        std::vector<TradeOffer> GetTradeOffers(TradeType type, bool refresh) override {
            asked.emplace_back(type, refresh);
            return {};
        }
        engine::Event<>& OnTrainOffersRefresh() override { return refreshed; }
        std::vector<std::pair<TradeType, bool>> asked;
        engine::Event<> refreshed;
    } creator;
    // A service of the test's own, because the rig's is tied to the rig's creator.
    TradeService service(rig.saves, creator, rig.converter, rig.inventory, rig.time, rig.ads,
                         rig.analytics);

    service.Tick();
    rig.time.resetDue = true;
    service.Tick();

    EXPECT_EQ(rig.time.asked, (std::vector<std::pair<std::int64_t, int>>{{1234, 1}, {1234, 1}}));
    EXPECT_EQ(creator.asked, (std::vector<std::pair<TradeType, bool>>{{TradeType::Train, true}}));
}

// Nothing is reported at 599 seconds; at 600 the first tick reports and the second stays silent.
// Starting another trade then makes the service report the finished one again.
TEST_F(TradeServiceTest, CompletionIsReportedOnceByTheTickAndAgainAfterEachChange) {
    TradeData trade = StartPlanks();
    rig.Listen();
    rig.journal.clear();
    rig.Advance(599);
    Service().Tick();
    EXPECT_TRUE(rig.journal.empty());

    rig.Advance(1);
    Service().Tick();
    Service().Tick();
    EXPECT_EQ(rig.journal, Journal{"completed Planks for coins"});

    rig.journal.clear();
    // Costs nothing, so the start needs no stock.
    TradeData other = rig.Handmade("currency_coins", 1, {});
    Service().StartTrade(other);
    // The repeated report for the finished trade falls between the analytics and the events of the
    // new one.
    EXPECT_EQ(rig.journal,
              (Journal{"save", "timer trader 60", "trade started currency_coins",
                       "completed Planks for coins", "changed handmade", "started handmade"}));
}

// Only the saved record crosses the restart. 300 of 600 seconds remain, and the trade completes
// and pays as if nothing had happened.
TEST_F(TradeServiceTest, ARebootMidWaitKeepsTheTradeWhichCompletesAndIsClaimedLater) {
    TradeData trade = StartPlanks();
    rig.Advance(300);
    TradeService& rebooted = rig.Reboot();
    // Has to follow the restart, since subscriptions belong to the service they were made on.
    rig.Listen();
    rig.journal.clear();

    std::vector<TradeData> listed = rebooted.GetTrades(TradeType::Trader);
    ASSERT_FALSE(listed.empty());
    // Running trades are listed ahead of the offers, so the saved one comes first.
    EXPECT_TRUE(listed[0].Started());
    EXPECT_EQ(listed[0].SecondsLeft(rig.clock), 300);
    rig.Advance(300);
    rebooted.Tick();
    EXPECT_TRUE(rig.journal.empty()) << "saved trades report completion after a change only";
    // Silence in the journal does not mean the trade is unfinished: this query looks at the trades
    // themselves.
    EXPECT_TRUE(rebooted.CompletedTradesExist(TradeType::Trader));

    const int coins = rig.Held("currency_coins");
    // The copy was listed halfway through the wait and still works, because its start equals the
    // saved one.
    EXPECT_TRUE(rebooted.ClaimTrade(listed[0]).has_value());
    EXPECT_EQ(rig.Held("currency_coins"), coins + 50);
}

// Only 10 of 600 seconds have passed, so completion can come from nothing but the forced finish.
// The trade stays saved afterwards and still has to be claimed.
TEST_F(TradeServiceTest, AForcedFinishCompletesARunningTradeInItsListAndRefusesAnUnpaidOne) {
    TradeData trade = StartPlanks();
    rig.Advance(10);

    Service().ForceFinishTrade(trade);

    EXPECT_TRUE(Service().IsTradeCompleted(trade));
    ASSERT_EQ(rig.Trades().tradesInProgress.size(), 1U);
    // The saved trade and the caller's copy must move to the same start, or a later claim would
    // find no match.
    EXPECT_EQ(rig.Trades().tradesInProgress[0].startTime, trade.startTime);

    // Never started and far too dear. The service logs an error and neither starts nor saves it,
    // so a forced finish cannot replace the payment.
    TradeData unpaid = rig.Handmade("currency_coins", 500, {{"Wood", 1000}});
    Service().ForceFinishTrade(unpaid);
    EXPECT_FALSE(unpaid.Started());
    EXPECT_EQ(rig.Trades().tradesInProgress.size(), 1U);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "not running"));
}

// A paid skip hands back a new start in either date form; the running trade, trader's or
// train's, is saved with it at once in the saved form, so a quit right after keeps the skip.
TEST_F(TradeServiceTest, ASkippedStartInEitherFormIsSavedAtOnceInItsOwnList) {
    struct Case {
        TradeType type;
        const char* pattern;
    };
    // Both date forms are tried for both kinds of trade, since trader and train trades live in
    // separate saved lists.
    for (const Case& c : {Case{TradeType::Trader, "yyyy/MM/dd HH:mm:ss"},
                          Case{TradeType::Trader, "MM/dd/yyyy HH:mm:ss"},
                          Case{TradeType::Train, "yyyy/MM/dd HH:mm:ss"},
                          Case{TradeType::Train, "MM/dd/yyyy HH:mm:ss"}}) {
        SCOPED_TRACE(std::string(c.type == TradeType::Train ? "train " : "trader ") + c.pattern);
        TradeRig fresh;
        TradeData trade;
        if (c.type == TradeType::Train) {
            const TrainTrade& planks =
                *fresh.configs.service.TrainTradeOffersConfig()->FindTrade("Train planks");
            trade = TradeData{MakeTrainOffer(TradeOffer{}, planks, std::vector<int>{1}), {}};
            // Lists the trade as available today, the entry that the start then takes away.
            fresh.Trades().currentAvailableTrainTrades = {{"Train planks", {1}}};
            fresh.Hold("Branch", 15);
        } else {
            fresh.Hold("Wood", 10);
            fresh.Hold("Branch", 5);
            trade = fresh.Offered(PLANKS);
        }
        fresh.service->StartTrade(trade);
        ASSERT_TRUE(fresh.service->IsTradeInProgress(trade));
        // Counted after the start, which saves as well, so the check below sees the skip's own
        // pass.
        const std::size_t passes = fresh.saves.localPasses.size();
        // Exactly one duration ago: a 600-second trade starts 600 seconds back and is complete at
        // this moment, with nothing to spare.
        const engine::DateTime skipped = fresh.time.now.AddSeconds(-trade.tradeOffer.tradeDuration);

        fresh.service->SetTradeStartTime(trade, skipped.Format(c.pattern));

        // Whichever form came in, the caller's copy ends up in the saved one, so later comparisons
        // with the save hold.
        EXPECT_EQ(trade.startTime, skipped.Format("yyyy/MM/dd HH:mm:ss"));
        EXPECT_TRUE(fresh.service->IsTradeCompleted(trade));
        EXPECT_EQ(fresh.saves.localPasses.size(), passes + 1);
        // The list of the trade's own kind must hold it, and the other must stay empty.
        const auto& mine = c.type == TradeType::Train ? fresh.Trades().trainTradesInProgress
                                                      : fresh.Trades().tradesInProgress;
        const auto& other = c.type == TradeType::Train ? fresh.Trades().tradesInProgress
                                                       : fresh.Trades().trainTradesInProgress;
        ASSERT_EQ(mine.size(), 1U);
        EXPECT_EQ(mine[0].startTime, trade.startTime);
        EXPECT_TRUE(other.empty());
    }
}

// Text that is no date changes neither the caller's copy nor the saved trade, and the error quotes
// it.
TEST_F(TradeServiceTest, AnUnreadableSkippedStartKeepsTheTradeAsSaved) {
    TradeData trade = StartPlanks();
    const std::string start = trade.startTime;

    Service().SetTradeStartTime(trade, "yesterday");

    EXPECT_EQ(trade.startTime, start);
    ASSERT_EQ(rig.Trades().tradesInProgress.size(), 1U);
    EXPECT_EQ(rig.Trades().tradesInProgress[0].startTime, start);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "yesterday"));
}

// An entry that cannot be turned into a trade is left out of the list but not deleted from the
// save. The second listing does not log it again.
TEST_F(TradeServiceTest, ASavedTradeWithAnUnknownRewardStaysSavedUnlistedAndLoggedOnce) {
    TradeSaveData broken;
    broken.identifierTrade = "old trade";
    broken.offerResourceKey = "no_such_resource";
    broken.startTime = "2020/01/01 00:00:00";
    rig.Trades().tradesInProgress.push_back(broken);

    const std::vector<TradeData> first = Service().GetTrades(TradeType::Trader);
    Service().GetTrades(TradeType::Trader);

    for (const TradeData& trade : first) {
        EXPECT_NE(trade.tradeOffer.identifierName, "old trade");
    }
    EXPECT_EQ(rig.Trades().tradesInProgress.size(), 1U);
    EXPECT_EQ(rig.log.Count("\"old trade\" cannot be listed"), 1);
}

// The shorter price is the beginning of the longer one, so a comparison that walked only the left
// list would call them equal in one direction. Without the extra pack the two match, though one
// gives 1 coin and the other 7.
TEST_F(TradeServiceTest, OfferEqualityComparesWholePriceListsBothWays) {
    TradeData shorter = rig.Handmade("currency_coins", 1, {{"Wood", 10}});
    TradeData longer = rig.Handmade("currency_coins", 7, {{"Wood", 10}, {"Branch", 5}});
    EXPECT_FALSE(shorter == longer);
    EXPECT_FALSE(longer == shorter);
    longer.tradeOffer.requiredResourcePacks.pop_back();
    EXPECT_TRUE(shorter == longer) << "the amount of the reward is not compared";
}

}  // namespace
}  // namespace game::trading_test
