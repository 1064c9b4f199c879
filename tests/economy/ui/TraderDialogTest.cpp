/*
 * Runs the trader's and the train's dialogs, their rows and the trader's animated figures against
 * fakes bound in a sub-container. A test fills `trades.listed`, opens a dialog, and reads the rows
 * it took from the pools through Offers(), in the order shown. Clicks go straight to the buttons
 * and their effects are read back from what the fakes recorded. Time has two sources that move
 * apart: `clock` decides how far a trade has run, while Tweens() moves the animations. The
 * animation tests reuse the same fixture and drive the figures through the trade events, the
 * dialog's closing and the scene's start event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/rewarded/IRewardedService.h"
#include "economy/trading/ITradeOffersCreator.h"
#include "economy/ui/OfferItemsPools.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "economy/ui/TraderAnimations.h"
#include "economy/ui/TraderDialog.h"
#include "economy/ui/TraderOfferWidget.h"
#include "economy/ui/TraderOfferWidgetAnimations.h"
#include "economy/ui/TraderUIAnimations.h"
#include "economy/ui/TrainDialog.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/Resource.h"
#include "support/ClipOfLength.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/FakeTradeService.h"
#include "support/KeyedStock.h"
#include "support/RecordingPaidDialogs.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

// Lists the test's trades by partner; a trade runs and completes on the clock, and is startable
// when the test says so.
class ListedTrades : public test_support::FakeTradeService {
public:
    // Only the id is noted. The trade keeps its empty start time, so starting one here does not
    // turn it into a running trade.
    void StartTrade(TradeData& trade) override { started.push_back(trade.tradeOffer.id); }
    void ForceFinishTrade(TradeData& trade) override {
        forced.push_back(trade.tradeOffer.id);
        // A start this far back leaves no seconds to run, so IsTradeCompleted answers true and the
        // row can offer its claim.
        trade.startTime = "2000/01/01 00:00:00";
    }
    void SetTradeStartTime(TradeData& trade, const std::string& startTime) override {
        // The old start is noted before it is overwritten, which lets a test see that a second
        // move begins where the first one ended.
        moves.push_back(trade.startTime + " -> " + startTime);
        trade.startTime = startTime;
    }
    bool IsTradeCompleted(const TradeData& trade) override {
        // Zero seconds left already counts as completed, and IsTradeInProgress needs more than
        // zero, so a started trade is in exactly one of the two states. A trade not started is in
        // neither.
        return trade.Started() && trade.SecondsLeft(Helper::Time()) <= 0;
    }
    bool IsTradeInProgress(const TradeData& trade) override {
        return trade.Started() && trade.SecondsLeft(Helper::Time()) > 0;
    }
    bool CanStartTrade(const TradeData& trade) override {
        // The `affordable` set decides alone; neither the stock nor the trade's cost is looked at.
        // A test that wants a payable trade must list its id there.
        return !trade.Started() && affordable.contains(trade.tradeOffer.id);
    }
    // The list is handed out as a copy, so changes made to a shown trade do not reach `listed`. A
    // type with no entry gives an empty list.
    std::vector<TradeData> GetTrades(TradeType type) override { return listed[type]; }

    std::map<TradeType, std::vector<TradeData>> listed;
    std::set<std::string> affordable;
    std::vector<std::string> started;
    std::vector<std::string> forced;
    std::vector<std::string> moves;
};

// Offers no new train trades, so the train's rows come from `trades.listed` alone.
struct NoNewTrainSets : ITradeOffersCreator {
    std::vector<TradeOffer> GetTradeOffers(TradeType, bool) override { return {}; }
    engine::Event<>& OnTrainOffersRefresh() override { return refreshed; }
    engine::Event<> refreshed;
};

// Refuses every payment and has no ad, so no reward runs through it. Its one useful answer is the
// exchange rate of 3 units for a gem: a price of 10 gems would give 30.
struct GemPricedRewards : IRewardedService {
    RewardedResult TryGetRewardForGems(std::string_view, int, std::string_view, Reward) override {
        return RewardedResult::CanNotAfford;
    }
    RewardedResult TryGetRewardForSkippingWithTickets(std::string_view, int, std::string_view,
                                                      Reward) override {
        return RewardedResult::CanNotAfford;
    }
    RewardedResult TryGetRewardForWatchingAd(const std::string&, Reward,
                                             const RewardAdData&) override {
        return RewardedResult::AdNotAvailable;
    }
    RewardedResult TrySkipForWatchingAd(const std::string&, Reward, const RewardAdData&) override {
        return RewardedResult::AdNotAvailable;
    }
    bool RewardedAdAvailable(const std::string&) override { return false; }
    int GetGemsCostForSkip(int) override { return 0; }
    int GetResourceAmountForSpecificGemCost(const ResourceBaseConfig&, int gems) override {
        return gems * 3;
    }
    void InjectWatchAdServiceLate(IWatchedAdsTrackService&) override {}
    engine::Event<const std::string&>& OnRewardedGive() override { return given; }
    engine::Event<const std::string&> given;
};

// Rows made by the test; a row put back is only switched off.
template <typename Pool, typename W>
class Rows : public Pool {
public:
    explicit Rows(std::function<W*()> make) : make_(std::move(make)) {}
    // A new row is made at each call and a row put back is not handed out again, so no state
    // carries over from an earlier opening.
    engine::Task<W*> Take() override { co_return make_(); }
    // The row stays in the world, switched off, until the fixture's destructor clears all objects.
    void Put(W* item) override { item->gameObject()->SetActive(false); }

private:
    std::function<W*()> make_;
};

// The trader's and the train's dialogs over listed trades, with pools that make injected rows
// holding a trade button, a get-missing button and a claim button.
class TraderDialogTest : public testing::UiFixture {
protected:
    TraderDialogTest() {
        configs.service.Load();
        // Helper::Time() is shared beyond this fixture, while `clock` is a member of it. The
        // destructor must therefore detach the clock before it dies.
        Helper::Time().AttachTimeService(clock);
        engine::DiContainer& c = *dialogs;
        c.Bind<ITradeService>().To<ListedTrades>().FromInstance(trades);
        c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        c.Bind<ITraderOfferItemsPool>().To<TraderRows>().FromInstance(traderRows);
        c.Bind<ITrainOfferItemsPool>().To<TrainRows>().FromInstance(trainRows);
        c.Bind<IRewardedService>().To<GemPricedRewards>().FromInstance(rewarded);
        c.Bind<IInventory>().To<test_support::KeyedStock>().FromInstance(stock);
        c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        c.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(clock);
        c.Bind<ITradeOffersCreator>().To<NoNewTrainSets>().FromInstance(creator);
        c.Bind<IPaidSkipDialogs>().To<test_support::RecordingPaidDialogs>().FromInstance(paid);
        c.Bind<IPremiumFacade>().To<test_support::SwitchedPremium>().FromInstance(premium);
        // The container is built once all bindings are in, and before the dialogs are made,
        // because Dialog() injects each one from it.
        c.Build();
        trader = &Dialog<TraderDialog>("TraderDialog");
        train = &Dialog<TrainDialog>("TrainDialog");
    }
    ~TraderDialogTest() override {
        // The scene event comes first, since the figures stop listening to the trades on it. Then
        // the objects go while the fakes they hold still exist, and the clock is detached last,
        // after the last row that could ask for the time.
        scenes.started.Raise();
        test_support::DestroyAllObjects(scene.GetWorld());
        Helper::Time().DetachTimeService(clock);
    }

    template <typename D>
    D& Dialog(const std::string& name) {
        // The dormant guard lasts until the function returns, so the fields are set, the services
        // injected and the dialog switched off all within its scope. Injecting comes after the
        // wiring, and the dialog starts closed; a test has to call Open.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name);
        D* dialog = rect.gameObject()->AddComponent<D>();
        dialog->emptyListNotice = scene.AddRect(name + "Empty", &rect).gameObject();
        dialog->offersHolder = &scene.AddRect(name + "Offers", &rect);
        dialogs->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*dialog);
        rect.gameObject()->SetActive(false);
        return *dialog;
    }
    template <typename W>
    W* Row() {
        // The same order as for a dialog: the guard covers the whole build, and injection comes
        // last, when the buttons, texts and animation parts are in place.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Offer");
        auto* widget = rect.gameObject()->AddComponent<W>();
        widget->tradeButton = scene.AddRect("Trade", &rect).gameObject()->AddComponent<Button>();
        widget->claimButton = scene.AddRect("Claim", &rect).gameObject()->AddComponent<Button>();
        widget->skipProgressButton =
            scene.AddRect("Skip", &rect).gameObject()->AddComponent<Button>();
        auto* missing = scene.AddRect("GetMissing", &rect)
                            .gameObject()
                            ->AddComponent<GetMissingResourceButton>();
        missing->informationText =
            scene.AddRect("Info", &rect).gameObject()->AddComponent<engine::Text>();
        missing->rewardAmountText =
            scene.AddRect("Amount", &rect).gameObject()->AddComponent<engine::Text>();
        widget->getMissingResourceButton = missing;
        // Two tests depend on this size: a folded row has to return to a height of 120, and grown
        // rows in a column stand 120 plus the spacing apart.
        rect.SetSizeDelta({300.0F, 120.0F});
        auto* animations = rect.gameObject()->AddComponent<TraderOfferWidgetAnimations>();
        animations->rectTransform = &rect;
        animations->highlighterOutline = scene.AddRect("Outline", &rect).gameObject();
        animations->outlineImage = animations->highlighterOutline->AddComponent<engine::Image>();
        animations->contentGlow =
            scene.AddRect("ContentGlow", &rect).gameObject()->AddComponent<engine::Image>();
        widget->traderOfferWidgetAnimations = animations;
        dialogs->Instantiator().InjectGameObject(*rect.gameObject());
        return widget;
    }

    // Builds an offer of 7 of `reward` that runs 600 seconds. Without `start` the trade is still
    // on offer; with one it is running or done, depending on the clock. `id` also serves as the
    // name that appears in the ad identifiers. Each key must be one the loaded configs know.
    TradeData Trade(const std::string& id, const std::string& reward,
                    std::vector<std::pair<std::string, int>> cost, std::string start = "") {
        TradeData trade;
        trade.tradeOffer.id = id;
        trade.tradeOffer.identifierName = id;
        trade.tradeOffer.offerResource = Ref(reward);
        trade.tradeOffer.offerResourceAmount = 7;
        trade.tradeOffer.tradeDuration = 600;
        for (const auto& [key, amount] : cost) {
            ResourcePack pack;
            pack.resource = Ref(key);
            pack.amount = amount;
            trade.tradeOffer.requiredResourcePacks.emplace_back(pack);
        }
        trade.startTime = std::move(start);
        return trade;
    }
    engine::AssetRef<ResourceBaseConfig> Ref(const std::string& key) {
        return engine::AssetRef<ResourceBaseConfig>("Resource " + key,
                                                    configs.service.GetResourceBaseConfig(key));
    }
    // Gives the ids in row order, which is what the sorting tests compare. It takes the train's
    // dialog too, since that one derives from the trader's.
    std::vector<std::string> Shown(const TraderDialog& dialog) const {
        std::vector<std::string> ids;
        for (const auto& offer : dialog.Offers()) {
            ids.push_back(offer->GetTradeData().tradeOffer.id);
        }
        return ids;
    }
    // Moves the shared tween manager by the same amount of game and real time. The world is not
    // stepped and `clock` stays put, so a running trade does not age while animations play.
    void Tweens(float seconds) { engine::TweenManager::Current().Update(seconds, seconds); }

    using TraderRows = Rows<ITraderOfferItemsPool, TraderOfferWidget>;
    using TrainRows = Rows<ITrainOfferItemsPool, TrainOfferWidget>;

    config_test::ServiceRig configs;
    TraderRows traderRows{[this] { return Row<TraderOfferWidget>(); }};
    TrainRows trainRows{[this] { return Row<TrainOfferWidget>(); }};
    test_support::FakeTimeService clock;
    test_support::FakeSceneService scenes;
    ListedTrades trades;
    GemPricedRewards rewarded;
    NoNewTrainSets creator;
    test_support::KeyedStock stock;
    test_support::RecordingPaidDialogs paid;
    test_support::SwitchedPremium premium;
    // Declared after the fakes it is bound to, so it is destroyed before them.
    std::unique_ptr<engine::DiContainer> dialogs = container.CreateSubContainer();
    TraderDialog* trader = nullptr;
    TrainDialog* train = nullptr;
};

TEST_F(TraderDialogTest, AnEmptyListShowsOnlyItsNotice) {
    trader->Open(TradeType::Trader);
    EXPECT_TRUE(Shown(*trader).empty());
    EXPECT_TRUE(trader->emptyListNotice->ActiveSelf());

    // The list changes while the dialog is open; closing and opening it again is what brings the
    // new trade in.
    trades.listed[TradeType::Trader] = {Trade("a", "Wood", {})};
    trader->Close();
    trader->Open(TradeType::Trader);
    EXPECT_EQ(Shown(*trader), std::vector<std::string>{"a"});
    EXPECT_FALSE(trader->emptyListNotice->ActiveSelf());
}

TEST_F(TraderDialogTest, EntriesGrowOneAfterAnotherAfterTheLayout) {
    // The rewards are already in the trader's order, so the rows keep the order a, b, c and the
    // indexes below match the ids.
    trades.listed[TradeType::Trader] = {Trade("a", "Glass", {}), Trade("b", "Metal", {}),
                                        Trade("c", "Wood", {})};
    trader->Open(TradeType::Trader);
    ASSERT_EQ(Shown(*trader), (std::vector<std::string>{"a", "b", "c"}));
    auto scale = [&](int i) { return trader->Offers()[i]->transform()->LocalScale().x; };
    EXPECT_EQ(scale(0), 0.0F);
    // Row i starts at i × 0.06 s and grows for 0.4 s. At 0.1 s the first is 0.1 s into its growth
    // and the second 0.04 s, while the third still waits.
    Tweens(0.1F);
    EXPECT_GT(scale(0), 0.0F);
    EXPECT_GT(scale(1), 0.0F) << "the second starts after 0.06 s";
    EXPECT_EQ(scale(2), 0.0F) << "the third waits 0.12 s";
    // Now at 0.45 s: the first ended at 0.4 s, and the third, begun at 0.12 s, ends at 0.52 s.
    Tweens(0.35F);
    EXPECT_FLOAT_EQ(scale(0), 1.0F) << "grown in 0.4 s";
    EXPECT_LT(scale(2), 1.0F);
    // At 0.55 s the third row is past its end as well.
    Tweens(0.1F);
    EXPECT_FLOAT_EQ(scale(2), 1.0F);
}

TEST_F(TraderDialogTest, TheTraderSortsByRewardAndTheTrainByTimeLeft) {
    trades.listed[TradeType::Trader] = {Trade("w", "Wood", {}), Trade("g", "Glass", {}),
                                        Trade("m", "Metal", {})};
    trader->Open(TradeType::Trader);
    EXPECT_EQ(Shown(*trader), (std::vector<std::string>{"g", "m", "w"}));

    const std::string now = Helper::Time().GetFormattedDateTimeNow();
    const std::string longAgo =
        Helper::Time().ToFormattedDateTime(clock.now - engine::TimeSpan::FromSeconds(3600));
    const std::string aMinuteAgo =
        Helper::Time().ToFormattedDateTime(clock.now - engine::TimeSpan::FromSeconds(60));
    // With 600 seconds to run, "done" started 3600 s ago and has nothing left, "later" has 540 s
    // and "fresh" the full 600 s. The finished trade leads, then the one still on offer, then the
    // running ones with the least time left first.
    trades.listed[TradeType::Train] = {
        Trade("fresh", "Wood", {}, now), Trade("later", "Glass", {}, aMinuteAgo),
        Trade("offered", "Metal", {}), Trade("done", "Fabric", {}, longAgo)};
    train->Open(TradeType::Train);
    EXPECT_EQ(Shown(*train), (std::vector<std::string>{"done", "offered", "later", "fresh"}));
}

TEST_F(TraderDialogTest, AnUnpayableTradeOffersTheTradeForItsIngredientOrMoreForGems) {
    stock.GetResource("Glass")->SetCount(10);
    // "wood" has its 5 Glass out of 10 and lacks only Metal, which the "metal" trade gives, so it
    // points there. "planks" lacks Fabric, which no listed trade gives, so it can only offer more
    // for gems.
    trades.listed[TradeType::Trader] = {Trade("wood", "Wood", {{"Glass", 5}, {"Metal", 4}}),
                                        Trade("metal", "Metal", {{"Glass", 2}}),
                                        Trade("planks", "WoodenPlank", {{"Fabric", 1}})};
    trades.affordable = {"metal"};
    trader->Open(TradeType::Trader);
    // Rows are looked up by id because the dialog sorts them. An unknown id throws, which fails
    // the test instead of returning a reference to nothing.
    auto row = [&](const std::string& id) -> TraderOfferWidget& {
        for (const auto& offer : trader->Offers()) {
            if (offer->GetTradeData().tradeOffer.id == id) {
                return *offer;
            }
        }
        throw std::logic_error(id);
    };
    TraderOfferWidget& wood = row("wood");
    EXPECT_FALSE(wood.tradeButton->gameObject()->ActiveSelf());
    ASSERT_TRUE(wood.getMissingResourceButton->gameObject()->ActiveSelf());
    EXPECT_EQ(wood.getMissingResourceButton->informationText->GetText(), "TRADE");
    // The 7 is what the "metal" trade pays out, not the 4 Metal that "wood" asks for.
    EXPECT_EQ(wood.getMissingResourceButton->rewardAmountText->GetText(), "+7");

    TraderOfferWidget& planks = row("planks");
    EXPECT_EQ(planks.getMissingResourceButton->informationText->GetText(), "GET_MORE");
    // The price is read from the loaded balance, so this check holds when the config changes; the
    // factor 3 is the fake's rate.
    const int gemPrice = configs.service.RemoteGameConfig().resourcesBalance.watchAdGemPrice;
    EXPECT_EQ(planks.getMissingResourceButton->rewardAmountText->GetText(),
              "+" + std::to_string(gemPrice * 3));

    TraderOfferWidget& metal = row("metal");
    EXPECT_TRUE(metal.tradeButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(metal.getMissingResourceButton->gameObject()->ActiveSelf());
    metal.tradeButton->ForceClick();
    EXPECT_EQ(trades.started, std::vector<std::string>{"metal"});
}

TEST_F(TraderDialogTest, AnUnpayableTrainTradeKeepsItsTradeButtonDisabled) {
    trades.listed[TradeType::Train] = {Trade("dear", "Wood", {{"Metal", 50}}),
                                       Trade("cheap", "Glass", {})};
    trades.affordable = {"cheap"};
    train->Open(TradeType::Train);
    // Neither trade has started, so the train keeps them as listed. The trader would have put the
    // Glass trade before the Wood one.
    ASSERT_EQ(Shown(*train), (std::vector<std::string>{"dear", "cheap"}));
    const Button& dear = *train->Offers()[0]->tradeButton;
    const Button& cheap = *train->Offers()[1]->tradeButton;
    // Unlike a trader's row, which swaps the button for the get-missing one, the train's row keeps
    // it in view and only blocks it.
    EXPECT_TRUE(dear.gameObject()->ActiveSelf());
    EXPECT_FALSE(dear.Interactable());
    EXPECT_TRUE(cheap.gameObject()->ActiveSelf());
    EXPECT_TRUE(cheap.Interactable());
    EXPECT_NE(dynamic_cast<TrainOfferWidget*>(train->Offers()[0].Get()), nullptr)
        << "the train's rows come from the train pool";
}

// Writes the moment `seconds` before now in the form a trade's start time has. For a trade of 600
// seconds, 300 leaves half of it and 600 leaves nothing.
std::string SecondsAgo(int seconds) {
    return Helper::Time().ToFormattedDateTime(
        Helper::Time().GetParsedDateTime({}).AddSeconds(-seconds));
}

TEST_F(TraderDialogTest, ASkipFinishesAtOnceForVipElseAppliesEachNewStartOfThePaidSkip) {
    // Both trades start at the present moment, so each has its 600 seconds ahead and shows a skip
    // button.
    const std::string now = SecondsAgo(0);
    trades.listed[TradeType::Trader] = {Trade("glass", "Glass", {}, now),
                                        Trade("wood", "Wood", {}, now)};
    trader->Open(TradeType::Trader);
    ASSERT_EQ(Shown(*trader), (std::vector<std::string>{"glass", "wood"}));
    TraderOfferWidget& vipRow = *trader->Offers()[0];
    TraderOfferWidget& paidRow = *trader->Offers()[1];
    ASSERT_TRUE(vipRow.skipProgressButton->gameObject()->ActiveSelf());

    // VIP is switched on after the rows were opened, so the click itself has to take it into
    // account.
    premium.vip = true;
    vipRow.skipProgressButton->ForceClick();
    // The VIP skip goes through ForceFinishTrade and opens no paid dialog. The fake's old start
    // date then completes the trade, which is why the claim button shows.
    EXPECT_EQ(trades.forced, std::vector<std::string>{"glass"});
    EXPECT_TRUE(paid.skips.empty());
    EXPECT_TRUE(vipRow.claimButton->gameObject()->ActiveSelf());

    premium.vip = false;
    paidRow.skipProgressButton->ForceClick();
    ASSERT_EQ(paid.skips.size(), 1U);
    // This is the request as the row handed it over, so calling its callback below acts as the
    // paid dialog would.
    const PaidSkipProgressRequest& request = paid.skips[0];
    const auto& ads = configs.service.RemoteGameConfig().advertismentBalance;
    EXPECT_EQ(request.startTime, now);
    EXPECT_EQ(request.duration, 600);
    EXPECT_EQ(request.skipWithWatchAdAnalyticsKey, "AD_REWARDED_SKIP_TRADE_TIME");
    EXPECT_EQ(request.skipWithGemsAnalyticKey, "skip_trade_wait_time_hard_outcome");
    EXPECT_EQ(request.source, "trader:skip_progress");
    // The identifier names the trade, so "wood" gives "tr_wood_time".
    EXPECT_EQ(request.adData.identifier, "tr_wood_time");
    EXPECT_EQ(request.adData.adLimit, ads.traderTimeRewardAdLimit);
    EXPECT_EQ(request.adData.resetIntervals, ads.traderTimeRewardResetIntervals);

    // Each skip moves the start the previous one left, and the row follows.
    const std::string half = SecondsAgo(300);
    const std::string full = SecondsAgo(600);
    // 300 of 600 seconds remain, so the trade is still running and can be skipped again.
    request.onStartTimeUpdated(half);
    EXPECT_EQ(paidRow.GetTradeData().startTime, half);
    EXPECT_TRUE(paidRow.skipProgressButton->gameObject()->ActiveSelf());
    // Started 600 seconds ago, the trade has exactly 0 left, which counts as completed, so claim
    // takes the place of skip. The second move must begin at `half`, which shows that the row kept
    // the first one.
    request.onStartTimeUpdated(full);
    EXPECT_EQ(trades.moves, (std::vector<std::string>{now + " -> " + half, half + " -> " + full}));
    EXPECT_TRUE(paidRow.claimButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(paidRow.skipProgressButton->gameObject()->ActiveSelf());
}

TEST_F(TraderDialogTest, GetMoreOpensThePaidGetResourceForTheWholeMissingPack) {
    stock.GetResource("Fabric")->SetCount(1);
    trades.listed[TradeType::Trader] = {Trade("planks", "WoodenPlank", {{"Fabric", 4}})};
    trader->Open(TradeType::Trader);
    TraderOfferWidget& row = *trader->Offers()[0];
    ASSERT_EQ(row.getMissingResourceButton->informationText->GetText(), "GET_MORE");

    row.getMissingResourceButton->ForceClick();

    ASSERT_EQ(paid.gets.size(), 1U);
    const PaidGetResourceRequest& request = paid.gets[0];
    const auto& ads = configs.service.RemoteGameConfig().advertismentBalance;
    EXPECT_EQ(request.missingResourceKey, "Fabric");
    // With 1 Fabric in stock and 4 needed, the request names the whole 4 and not the 3 that are
    // missing.
    EXPECT_EQ(request.totalAmountNeeded, 4);
    EXPECT_EQ(request.watchAdAnalyticsKey, "AD_REWARDED_TRADER_GET_MISSING_RESOURCE");
    EXPECT_EQ(request.getForGemsAnalyticKey, "get_trader_missing_resource_hard_outcome");
    EXPECT_EQ(request.source, "trader:get_more_resource");
    // The identifier joins the trade and the missing resource, so "planks" lacking Fabric gives
    // "tr_planks_Fabric".
    EXPECT_EQ(request.adData.identifier, "tr_planks_Fabric");
    EXPECT_EQ(request.adData.adLimit, ads.traderGetRewardAdLimit);
    EXPECT_EQ(request.adData.resetIntervals, ads.traderGetRewardResetIntervals);
    ASSERT_TRUE(request.onResourceGet);
}

// RewardEntries is static and needs no dialog, so loaded configs are enough and the large fixture
// is left out.
TEST(TraderRewardEntriesTest, ARandomScrapClaimShowsOneEntryPerKindElseTheRewardItself) {
    config_test::ServiceRig configs;
    configs.service.Load();
    auto pack = [&](const std::string& key, int amount) {
        ResourcePack granted;
        granted.resource = engine::AssetRef<ResourceBaseConfig>(
            "Resource " + key, configs.service.GetResourceBaseConfig(key));
        granted.amount = amount;
        return granted;
    };
    // Four packs of three kinds: the second Metal joins the first entry and the order of first
    // appearance is kept.
    const std::vector<CustomItemData> scraps = TraderOfferWidget::RewardEntries(
        "scrap.png", 9, {pack("Wood", 3), pack("Metal", 2), pack("Glass", 4), pack("Metal", 2)});
    ASSERT_EQ(scraps.size(), 3U);
    EXPECT_EQ(scraps[0].key, "Wood");
    EXPECT_EQ(scraps[0].count, 3);
    EXPECT_EQ(scraps[1].key, "Metal");
    // The first Metal pack counts 2 and the repeat adds one, whatever its own amount, so the sum
    // is 3 and not 4.
    EXPECT_EQ(scraps[1].count, 3) << "a kind drawn again adds one";
    EXPECT_EQ(scraps[2].key, "Glass");
    // Each kind shows its own sprite from the configs, not the "scrap.png" passed for the claim as
    // a whole.
    EXPECT_EQ(scraps[2].icon, configs.service.GetResourceBaseConfig("Glass")->sprite);

    // A single pack takes the other path: one entry with the passed icon and the passed amount of
    // 50, an empty key, and no use of the pack's own amount of 1.
    const std::vector<CustomItemData> single =
        TraderOfferWidget::RewardEntries("coins.png", 50, {pack("currency_coins", 1)});
    EXPECT_EQ(single, (std::vector<CustomItemData>{{"", 50, "coins.png", ""}}));
}

TEST_F(TraderDialogTest, ATradeTapHighlightsTheRowGivingTheMissingIngredient) {
    // Metal sorts before Wood, so row 0 gives the ingredient that row 1 lacks.
    trades.listed[TradeType::Trader] = {Trade("metal", "Metal", {}),
                                        Trade("wood", "Wood", {{"Metal", 4}})};
    trader->Open(TradeType::Trader);
    TraderOfferWidget& wood = *trader->Offers()[1];
    TraderOfferWidgetAnimations& metal = *trader->Offers()[0]->Animations();
    // The outline is switched off by hand, so finding it on after the tap means the tap did it.
    metal.highlighterOutline->SetActive(false);
    ASSERT_EQ(wood.getMissingResourceButton->informationText->GetText(), "TRADE");

    wood.getMissingResourceButton->ForceClick();

    EXPECT_TRUE(metal.highlighterOutline->ActiveSelf());
    EXPECT_TRUE(metal.contentGlow->gameObject()->ActiveSelf());
    EXPECT_FALSE(wood.Animations()->highlighterOutline->ActiveSelf() &&
                 wood.Animations()->contentGlow->gameObject()->ActiveSelf())
        << "only the target row";
    // The outline is fully visible 0.2 s after the tap and has faded out again by 0.7 s.
    Tweens(0.2F);
    EXPECT_NEAR(metal.outlineImage->GetColor().a, 1.0F, 0.01F);
    Tweens(0.5F);
    EXPECT_NEAR(metal.outlineImage->GetColor().a, 0.0F, 0.01F);
}

TEST_F(TraderDialogTest, AVanishingRowFoldsToNoHeightThenCallsBackOnceAndAResetRestoresIt) {
    trades.listed[TradeType::Trader] = {Trade("glass", "Glass", {})};
    trader->Open(TradeType::Trader);
    TraderOfferWidget& row = *trader->Offers()[0];
    int calls = 0;

    // The dialog is passed in because its hide settings, the duration and the final scale, drive
    // the row's folding.
    row.Animations()->PlayDisappearAnimation(*trader, [&] { ++calls; });
    Tweens(trader->animationHideDuration / 2.0F);
    EXPECT_EQ(calls, 0);
    // One and a half durations have passed in total, so the fold is over and the callback has run
    // once.
    Tweens(trader->animationHideDuration);

    EXPECT_EQ(calls, 1);
    const auto& rect = *row.GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 0.0F);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 300.0F) << "the width is kept";
    EXPECT_FLOAT_EQ(row.transform()->LocalScale().x, trader->animationHideScale.x);
    // The fold changed the row's real size, so a row to be shown again needs this reset to get its
    // height of 120 back.
    row.Animations()->ResetAnimations();
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 120.0F);
}

// The train's rows stand in a column that re-lays itself while they grow, on the trader list's
// opening curve (the trader's values drive every row's animation).
TEST_F(TraderDialogTest, TrainRowsGrowInAColumnOnTheTraderListsCurve) {
    auto* column = train->offersHolder->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    engine::HorizontalOrVerticalLayoutGroup::Settings settings;
    settings.spacing = 12.0F;
    settings.childForceExpandWidth = false;
    settings.childForceExpandHeight = false;
    // The column counts each row at its scaled height, so the rows move apart while they grow
    // instead of taking their full space at once.
    settings.childScaleHeight = true;
    column->SetSettings(settings);
    train->offersHolder->SetSizeDelta({300.0F, 600.0F});
    // The two curves are set to differ: the trader's rises from 0 to 1, the train's stays at 0.
    // Rows that followed the train's own curve would not grow, so the 0.5 below, reached at 0.2 s
    // of 0.4 s, can only come from the trader's.
    trader->openAnimationCurve = engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    train->openAnimationCurve = engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 0.0F);
    trades.listed[TradeType::Train] = {Trade("a", "Glass", {}), Trade("b", "Metal", {})};
    train->Open(TradeType::Train);
    ASSERT_EQ(Shown(*train), (std::vector<std::string>{"a", "b"}));
    auto y = [&](int i) { return train->Offers()[i]->transform()->LocalPosition().y; };
    auto scale = [&](int i) { return train->Offers()[i]->transform()->LocalScale().x; };

    Tweens(0.2F);
    EXPECT_NEAR(scale(0), 0.5F, 0.02F) << "half way, on the trader's linear curve";
    const float halfGap = y(0) - y(1);
    EXPECT_GT(halfGap, 12.0F) << "the second row stands below the first";
    // At 0.6 s both rows are grown, the second since 0.46 s. Their distance is then one height of
    // 120 plus the spacing of 12.
    Tweens(0.4F);
    EXPECT_FLOAT_EQ(scale(1), 1.0F);
    EXPECT_NEAR(y(0) - y(1), 132.0F, 0.5F) << "grown rows one row and the spacing apart";
}

// The trader's character and figure over the clips below; a clip is seen as it is played.
class TraderAnimationsTest : public TraderDialogTest {
protected:
    // Builds a figure of type `A` with its player on the same object. `clips` runs before the
    // injection, so the component has its clips when it starts to play.
    template <typename A>
    A& Figure(const std::function<void(A&)>& clips) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Trader");
        A* animations = rect.gameObject()->AddComponent<A>();
        animations->animationPlayer = rect.gameObject()->AddComponent<engine::AnimationPlayer>();
        clips(*animations);
        dialogs->Instantiator().InjectGameObject(*rect.gameObject());
        return *animations;
    }
    static bool Playing(const engine::AnimationPlayer& player, const engine::ClipTransition& clip) {
        return player.IsPlayingClip(clip.clip.Get());
    }
    // Game and real time alike, in steps the clips' ends fall between.
    void Seconds(float seconds) {
        // Time moves in whole steps of 0.1 s, so a length between two steps runs a little over:
        // 0.25 takes three of them.
        for (float left = seconds; left > 0.0F; left -= 0.1F) {
            Tweens(0.1F);
        }
    }
};

TEST_F(TraderAnimationsTest, ClosingTheDialogAfterTradesChangedPlaysTheDealOnceThenIdles) {
    auto& character = Figure<TraderAnimations>([](TraderAnimations& a) {
        a.idleAnimation = test_support::ClipOfLength("Idle", 2.0F);
        a.dealAnimation = test_support::ClipOfLength("Deal", 1.5F);
        a.secondaryIdleAnimation = test_support::ClipOfLength("Stretch", 1.0F);
    });
    const engine::AnimationPlayer& player = *character.animationPlayer;
    // The idle clip plays from the start, without any dialog being opened.
    EXPECT_TRUE(Playing(player, character.idleAnimation));

    trader->Open(TradeType::Trader);
    TradeData started = Trade("planks", "Wood", {});
    // Two changes in one opening are remembered as one; the deal waits for the dialog to close.
    trades.changed.Raise(started);
    trades.changed.Raise(started);
    EXPECT_TRUE(Playing(player, character.idleAnimation)) << "nothing before the close";
    trader->Close();
    Tweens(0.5F);
    EXPECT_TRUE(Playing(player, character.dealAnimation));
    EXPECT_TRUE(character.DealPlaying());
    // 1.7 s after the close the 1.5 s deal is over. A second deal queued for the second change
    // would still be playing here.
    Seconds(1.2F);
    EXPECT_TRUE(Playing(player, character.idleAnimation)) << "one deal for two changes";
    EXPECT_FALSE(character.DealPlaying());

    // An opening without changes shows that the earlier ones were used up by the deal and do not
    // carry over.
    trader->Open(TradeType::Trader);
    trader->Close();
    Seconds(0.5F);
    EXPECT_TRUE(Playing(player, character.idleAnimation)) << "a close with no change is quiet";
}

TEST_F(TraderAnimationsTest, TheSecondaryIdleComesEachIntervalButNotDuringADeal) {
    auto& character = Figure<TraderAnimations>([](TraderAnimations& a) {
        a.idleAnimation = test_support::ClipOfLength("Idle", 2.0F);
        // The deal lasts ten times the interval of 3 seconds, so a secondary idle is sure to come
        // due while it plays.
        a.dealAnimation = test_support::ClipOfLength("Deal", 30.0F);
        a.secondaryIdleAnimation = test_support::ClipOfLength("Stretch", 1.0F);
        a.secondaryIdleAnimationInterval = 3;
    });
    const engine::AnimationPlayer& player = *character.animationPlayer;
    Seconds(2.9F);
    EXPECT_TRUE(Playing(player, character.idleAnimation));
    // The total passes from 2.9 s to 3.1 s, across the interval of 3 s, and the stretch begins.
    Seconds(0.2F);
    EXPECT_TRUE(Playing(player, character.secondaryIdleAnimation));
    // At about 4.1 s the stretch, one second long, has ended and the idle clip is back.
    Seconds(1.0F);
    EXPECT_TRUE(Playing(player, character.idleAnimation));

    trader->Open(TradeType::Trader);
    trades.changed.Raise(Trade("planks", "Wood", {}));
    trader->Close();
    // Eight seconds hold at least two more intervals, and neither may replace the deal.
    Seconds(8.0F);
    EXPECT_TRUE(Playing(player, character.dealAnimation)) << "the deal is not cut short";
}

TEST_F(TraderAnimationsTest, TheFigurePlaysItsClaimClipAtEachClaimThenIdles) {
    auto& figure = Figure<TraderUIAnimations>([](TraderUIAnimations& a) {
        a.idleAnimationClip = test_support::ClipOfLength("FigureIdle", 2.0F);
        a.claimAnimationClip = test_support::ClipOfLength("FigureClaim", 1.2F);
    });
    const engine::AnimationPlayer& player = *figure.animationPlayer;
    EXPECT_TRUE(Playing(player, figure.idleAnimationClip));

    // A claim plays its clip at once, whereas the deal above waits for the dialog to close.
    trades.claimed.Raise(Trade("planks", "Wood", {}).tradeOffer);
    EXPECT_TRUE(Playing(player, figure.claimAnimationClip));
    // The claim clip lasts 1.2 s: at 1.1 s it still plays, and at 1.3 s the idle clip is back.
    Tweens(1.1F);
    EXPECT_TRUE(Playing(player, figure.claimAnimationClip));
    Tweens(0.2F);
    EXPECT_TRUE(Playing(player, figure.idleAnimationClip));

    // The scene event ends the figure's listening, so the claim raised next leaves the idle clip
    // running.
    scenes.started.Raise();
    trades.claimed.Raise(Trade("planks", "Wood", {}).tradeOffer);
    EXPECT_TRUE(Playing(player, figure.idleAnimationClip)) << "not listening once the scene goes";
}

}  // namespace
}  // namespace game
