/*
 * Starts trades in a booted hub session and follows them through payment, waiting, completion and
 * claim, along with what the camp shows for them: toasts, trader widgets, the train and its list
 * of rows. A test boots, writes a hub save into the settings, runs to the hub and only then
 * resolves services or scene objects. The wait is skipped by moving a clock: the time service's
 * debug time within a run, or the server's clock between two runs. Tests that restart look up the
 * services and trades again, since the new session has its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "economy/EconomyUiElements.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/Trader.h"
#include "economy/trading/TrainController.h"
#include "economy/ui/TraderOfferWidget.h"
#include "economy/ui/TrainDialog.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/dialogs/ActionCompletedNotificationDialog.h"
#include "world/services/WorldObjectsService.h"

namespace game {
namespace {

// Compared with an offer's identifierName. In these tests the trade takes 10 Wood and 5 Branch and
// pays 50 coins.
constexpr const char* kPlanks = "Planks for coins";

// Runs of the game against the local server's clock from one save folder, trading with the
// hub's trader through the project's trade service.
class TradesInGame : public session_test::ServerBackedSession {
protected:
    TradesInGame() : ServerBackedSession("trades-in-game") {}

    // Hides the fixture's own RunToHub, hence the qualified call, and returns the trade service of
    // the current session. Take a new reference from it after each Boot.
    ITradeService& RunToHub() {
        ServerBackedSession::RunToHub();
        return session->Project()->Resolve<ITradeService>();
    }
    // The save goes in after Boot, which provides the host's settings, and before RunToHub, so
    // that the hub starts with it. The stock is exactly the price of the planks trade, which is
    // why the tests expect both resources to drop to 0.
    void BootWithStock() {
        Boot();
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", 10, false);
        stock.collectedResources.emplace_back("Branch", 5, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    }
    // The trade of the trader with that name: the running one when there is one.
    TradeData Find(ITradeService& trades, const std::string& identifier) {
        // The match is returned by value, so the test holds its own TradeData and passes that to
        // the service. To see the state saved by an earlier run, call this again after the
        // restart.
        for (TradeData& trade : trades.GetTrades(TradeType::Trader)) {
            if (trade.tradeOffer.identifierName == identifier) {
                return trade;
            }
        }
        // An unknown name ends the test here, as GoogleTest reports the exception as a failure,
        // instead of letting it go on with an empty trade.
        throw std::logic_error("no trade " + identifier);
    }
    int Held(const std::string& key) {
        return session->Project()->Resolve<IInventory>().GetResource(key)->Amount();
    }
};

TEST_F(TradesInGame, ATradePaysAtOnceCompletesAfterTheWaitAndItsCoinsOutliveTheSession) {
    BootWithStock();
    ITradeService& trades = RunToHub();
    TradeData planks = Find(trades, kPlanks);
    ASSERT_TRUE(trades.CanStartTrade(planks));
    const int coins = Held("currency_coins");

    trades.StartTrade(planks);
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_EQ(Held("Branch"), 0);
    EXPECT_TRUE(trades.IsTradeInProgress(planks));
    // A claim before the wait is over gives an empty optional and leaves the trade running.
    EXPECT_FALSE(trades.ClaimTrade(planks).has_value());

    int completed = 0;
    // Subscribed before the clock moves, because the completion is raised during the single frame
    // stepped after it.
    trades.OnTradeCompleted().Subscribe([&](const TradeData&) { ++completed; });
    // Jumps past the wait; stepping 600 seconds at this frame rate would take 36,000 frames.
    session->Project()->Resolve<ITimeService>().SetDebugTime(engine::TimeSpan::FromSeconds(600));
    session->StepFrame(1.0F / 60.0F);
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(trades.IsTradeCompleted(planks));
    EXPECT_TRUE(trades.ClaimTrade(planks).has_value());
    EXPECT_EQ(Held("currency_coins"), coins + 50);
    session->StepFrame(1.0F / 60.0F);
    Stop();

    Boot();
    ITradeService& next = RunToHub();
    EXPECT_EQ(Held("currency_coins"), coins + 50);
    EXPECT_EQ(Held("Wood"), 0);
    // The claimed trade must not come back as a running one, or its coins could be claimed again.
    EXPECT_FALSE(Find(next, kPlanks).Started());
}

// A trade started in the camp is watched for its end: once done the camp's toast dialog queues
// "TRADE"/"COMPLETED" with the trader's icon and shows it 1.5 s later.
TEST_F(TradesInGame, AFinishedTradeToastsInTheCamp) {
    BootWithStock();
    ITradeService& trades = RunToHub();
    TradeData planks = Find(trades, kPlanks);
    trades.StartTrade(planks);
    auto* toasts = session->Project()
                       ->Resolve<UIManagerProvider>()
                       .UIManager->GetDialog<ActionCompletedNotificationDialog>();
    ASSERT_NE(toasts, nullptr);
    // Counted before the clock moves, so that the larger count later proves a new notification
    // came in and not one left from loading.
    const std::size_t before = toasts->Received().size();
    session->Project()->Resolve<ITimeService>().SetDebugTime(engine::TimeSpan::FromSeconds(600));
    // Waits for the title and not just for a toast, since another one may be showing first. A
    // check every 120 frames plus the 1.5 s delay comes to about 210 frames, well within the 600
    // allowed.
    ASSERT_TRUE(session->RunUntil(
        [&] { return toasts->Showing() != nullptr && toasts->Showing()->titleInfo == "TRADE"; },
        600, 1.0F / 60.0F))
        << "the 120th-frame check finds it done, the toast shows after its delay";
    ASSERT_GT(toasts->Received().size(), before);
    const Notification& toast = *toasts->Showing();
    EXPECT_EQ(toast.bodyInfo, "COMPLETED");
    EXPECT_EQ(toast.spriteInfo, "Sprites/Notifications/Trader");
}

TEST_F(TradesInGame, TheHubsTraderAndTheTrainsMachinistGetTheirWidgetsWhileTheChunkIsUnlocked) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    RunToHub();
    session->StepFrame(1.0F / 60.0F);
    std::vector<Trader*> traders = session->World().FindObjectsOfType<Trader>(true);
    ASSERT_EQ(traders.size(), 2U);
    std::vector<TradeType> types;
    for (Trader* trader : traders) {
        types.push_back(trader->TradeType());
        TraderFloatingExpandingWidget* widget = trader->Widget();
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->gameObject()->ActiveSelf());
        EXPECT_EQ(widget->Followed(), trader);
        EXPECT_EQ(widget->ExpandDistance(), 4.0F);
        EXPECT_EQ(trader->HeldNotice(), nullptr);
    }
    // The order in which the world returns the traders is not relied on. The sorted list matches
    // only while Trader comes before Train in the enum.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<TradeType>{TradeType::Trader, TradeType::Train}));
}

// Reaches the scene's guidance as a scene component would.
class GuidanceProbe : public engine::Component, public engine::IInjectable {
public:
    // Hands Construct to the instantiator, which supplies its parameter. Until that has happened
    // guidance is null; the probe does not own the service.
    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &GuidanceProbe::Construct);
    }
    void Construct(IWorldObjectsService& service) { guidance = &service; }
    IWorldObjectsService* guidance = nullptr;
};

TEST_F(TradesInGame, GuidanceToWhatTheTraderSellsLeadsToATraderOnceTheTraderIsMet) {
    engine::LogCapture log;
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    RunToHub();
    engine::GameObject* object = session->World().CreateGameObject("Guidance probe");
    auto* probe = object->AddComponent<GuidanceProbe>();
    // The object is created by hand in a running scene, so its injection has to be asked for
    // explicitly.
    session->Project()->Resolve<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
    ASSERT_NE(probe->guidance, nullptr);

    EXPECT_EQ(probe->guidance->FindClosestResourceSource("currency_coins"), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find a source for currency_coins resource"));

    // Marks the trader as met directly in the loaded save record. There is no restart before the
    // next lookup, so the service has to take the change from the live record.
    session->Project()
        ->Resolve<ISaveDataService>()
        .LoadData<GameSaveDataV2>()
        ->mapsData.At(MapType::CampHub)
        .completedObjectives.push_back(WorldObjectsService::kTraderMetObjective);
    engine::Transform* found = probe->guidance->FindClosestResourceSource("currency_coins");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->gameObject()->GetComponent<Trader>(), nullptr);
}

TEST_F(TradesInGame, TheTrainLeavesAsItsDialogClosesAfterAStartAndIsBackWhenTheTradeIsDone) {
    BootWithStock();
    ITradeService& trades = RunToHub();
    std::vector<TrainController*> trains =
        session->World().FindObjectsOfType<TrainController>(true);
    ASSERT_EQ(trains.size(), 1U);
    TrainController& train = *trains[0];
    ASSERT_EQ(train.State(), TrainState::Arrived);
    auto* dialog =
        session->Project()->Resolve<UIManagerProvider>().UIManager->GetDialog<TrainDialog>();
    ASSERT_NE(dialog, nullptr);
    const int coins = Held("currency_coins");

    // The dialog has to be open when the trade starts: the train then stays Arrived until Close
    // sends it off. The trade comes from the trader's list, and that is enough to make the train
    // leave.
    dialog->Open();
    TradeData planks = Find(trades, kPlanks);
    trades.StartTrade(planks);
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_EQ(Held("Branch"), 0);
    EXPECT_EQ(train.State(), TrainState::Arrived);
    dialog->Close();
    EXPECT_EQ(train.State(), TrainState::Departing);
    ASSERT_TRUE(session->RunUntil([&] { return train.State() == TrainState::Departed; }, 600,
                                  1.0F / 60.0F));
    EXPECT_FALSE(train.train->ActiveSelf());

    // Moved only once the train is gone, so that the Arrived awaited next is a return and not the
    // state it started in.
    session->Project()->Resolve<ITimeService>().SetDebugTime(engine::TimeSpan::FromSeconds(600));
    ASSERT_TRUE(
        session->RunUntil([&] { return train.State() == TrainState::Arrived; }, 900, 1.0F / 60.0F));
    EXPECT_TRUE(train.train->ActiveSelf());
    // The train's return does not claim the trade; the coins are paid only by the claim below.
    ASSERT_TRUE(trades.IsTradeCompleted(planks));
    EXPECT_TRUE(trades.ClaimTrade(planks).has_value());
    EXPECT_EQ(Held("currency_coins"), coins + 50);
    session->StepFrame(1.0F / 60.0F);
    Stop();

    Boot();
    RunToHub();
    EXPECT_EQ(Held("currency_coins"), coins + 50);
    EXPECT_EQ(session->World().FindObjectsOfType<TrainController>(true)[0]->State(),
              TrainState::Arrived);
}

// The camp's train list holds its day's trades as rows from the shipped template, each with its
// animations, standing one below the other once grown in.
TEST_F(TradesInGame, TheTrainsRowsStandInAColumnWithTheirAnimations) {
    BootWithStock();
    ITradeService& trades = RunToHub();
    // With fewer than two trades the loop below would have no pair of rows to compare.
    ASSERT_GE(trades.GetTrades(TradeType::Train).size(), 2U) << "the day's train set";
    auto* dialog =
        session->Project()->Resolve<UIManagerProvider>().UIManager->GetDialog<TrainDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Open(TradeType::Train);
    // One second of frames for the rows to grow in; the scale of 1 checked below shows that they
    // have finished.
    for (int frame = 0; frame < 60; ++frame) {
        session->StepFrame(1.0F / 60.0F);
    }
    const auto& rows = dialog->Offers();
    ASSERT_GE(rows.size(), 2U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i]->Animations(), nullptr) << i;
        EXPECT_FLOAT_EQ(rows[i]->transform()->LocalScale().x, 1.0F) << i;
        if (i > 0) {
            // Y falls down the column, and neighbours must be more than 200 units apart: below a
            // row at -100 the next has to be lower than -300.
            EXPECT_LT(rows[i]->transform()->LocalPosition().y,
                      rows[i - 1]->transform()->LocalPosition().y - 200.0F)
                << "row " << i << " stands below the one before";
        }
    }
}

TEST_F(TradesInGame, ATradeStartedBeforeARestartIsClaimedInTheNextRun) {
    BootWithStock();
    ITradeService& trades = RunToHub();
    TradeData planks = Find(trades, kPlanks);
    trades.StartTrade(planks);
    // StartTrade marks the caller's own TradeData as started, which also gives the start time
    // compared after the restart.
    ASSERT_TRUE(planks.Started());
    session->StepFrame(1.0F / 60.0F);
    Stop();

    // The time passes on the server while no session runs, so the next run has to find the trade
    // finished from its saved start time.
    server.Clock().Advance(600);
    Boot();
    ITradeService& next = RunToHub();
    const int coins = Held("currency_coins");
    TradeData saved = Find(next, kPlanks);
    ASSERT_TRUE(saved.Started());
    // An equal start time shows that this is the saved trade and not one started afresh by the new
    // run.
    EXPECT_EQ(saved.startTime, planks.startTime);
    EXPECT_TRUE(next.IsTradeCompleted(saved));
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_TRUE(next.ClaimTrade(saved).has_value());
    EXPECT_EQ(Held("currency_coins"), coins + 50);
}

}  // namespace
}  // namespace game
