#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "economy/EconomyUiElements.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/Trader.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "flow/composition/ShippedGameConfig.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"
#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/maker/MakerConfigRoutes.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace game {
namespace {

constexpr const char* kAppToken = "trades-in-game-token";
constexpr const char* kBackendKey = "trades-in-game-backend";
constexpr const char* kPlayGamesSecret = "trades-in-game-play-games";
constexpr std::int64_t kServerStart = 1'800'000'000;
constexpr const char* kPlanks = "Planks for coins";

// Runs of the game against the local server's clock from one save folder, trading with the
// hub's trader through the project's trade service.
class TradesInGame : public ::testing::Test {
protected:
    TradesInGame()
        : folder(std::filesystem::temp_directory_path() /
                 ("ashcamp-trades-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        auto& maker = server.AddModule<localserver::MakerConfigRoutes>();
        maker.SetAppToken(kAppToken);
        maker.SetDocument(kShippedGameId, kShippedAppVersion,
                          ShippedGameConfigDocument(ASHCAMP_SOURCE_DIR "/data"));
        localserver::GameBackendOptions backend;
        backend.serverKey = kBackendKey;
        backend.googleSecret = kPlayGamesSecret;
        server.AddModule<localserver::GameBackendRoutes>(server.Clock(), std::move(backend));
        if (!server.Start(0)) {
            throw std::runtime_error("the local server did not start");
        }
        server.Clock().Set(kServerStart);
    }
    ~TradesInGame() override {
        Stop();
        server.Stop();
        std::filesystem::remove_all(folder);
    }

    void Boot() {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        PlatformOptions options = ShippedSessionOptions(folder);
        options.vantrelEndpoint = server.BaseUrl();
        options.gameId = kShippedGameId;
        options.appToken = kAppToken;
        gamekit::ServerConfigRecord backend;
        backend.Port = server.Port();
        backend.Key = kBackendKey;
        options.backend = backend;
        options.playGamesSecret = kPlayGamesSecret;
        session = std::make_unique<GameSession>(std::move(options));
    }
    void Stop() {
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
    }
    ITradeService& RunToHub() {
        session->Start();
        if (!session->RunUntil([&] { return session->ActiveStateName() == "HarvestingState"; }, 900,
                               1.0F / 60.0F)) {
            throw std::runtime_error("the hub was not reached");
        }
        return session->Project()->Resolve<ITradeService>();
    }
    void BootWithStock() {
        Boot();
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", 10, false);
        stock.collectedResources.emplace_back("Branch", 5, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    }
    // The trade of the trader with that name: the running one when there is one.
    TradeData Find(ITradeService& trades, const std::string& identifier) {
        for (TradeData& trade : trades.GetTrades(TradeType::Trader)) {
            if (trade.tradeOffer.identifierName == identifier) {
                return trade;
            }
        }
        throw std::logic_error("no trade " + identifier);
    }
    int Held(const std::string& key) {
        return session->Project()->Resolve<IInventory>().GetResource(key)->Amount();
    }

    std::filesystem::path folder;
    localserver::LocalServer server{{.dataFolder = folder}};
    std::unique_ptr<GameSession> session;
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
    EXPECT_FALSE(trades.ClaimTrade(planks).has_value());

    int completed = 0;
    trades.OnTradeCompleted().Subscribe([&](const TradeData&) { ++completed; });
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
    EXPECT_FALSE(Find(next, kPlanks).Started());
}

TEST_F(TradesInGame, TheHubsTraderGetsItsWidgetShownWhileItsChunkIsUnlocked) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    RunToHub();
    session->StepFrame(1.0F / 60.0F);
    std::vector<Trader*> traders = session->World().FindObjectsOfType<Trader>(true);
    ASSERT_EQ(traders.size(), 1U);
    Trader& trader = *traders[0];
    EXPECT_EQ(trader.TradeType(), TradeType::Trader);
    TraderFloatingExpandingWidget* widget = trader.Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
    EXPECT_EQ(widget->Followed(), &trader);
    EXPECT_EQ(widget->ExpandDistance(), 4.0F);
    EXPECT_EQ(trader.HeldNotice(), nullptr);
}

TEST_F(TradesInGame, ATradeStartedBeforeARestartIsClaimedInTheNextRun) {
    BootWithStock();
    ITradeService& trades = RunToHub();
    TradeData planks = Find(trades, kPlanks);
    trades.StartTrade(planks);
    ASSERT_TRUE(planks.Started());
    session->StepFrame(1.0F / 60.0F);
    Stop();

    server.Clock().Advance(600);
    Boot();
    ITradeService& next = RunToHub();
    const int coins = Held("currency_coins");
    TradeData saved = Find(next, kPlanks);
    ASSERT_TRUE(saved.Started());
    EXPECT_EQ(saved.startTime, planks.startTime);
    EXPECT_TRUE(next.IsTradeCompleted(saved));
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_TRUE(next.ClaimTrade(saved).has_value());
    EXPECT_EQ(Held("currency_coins"), coins + 50);
}

}  // namespace
}  // namespace game
