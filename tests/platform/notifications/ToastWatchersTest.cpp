/*
 * Runs the trader, train and harvest tool watchers against fake clocks, scenes, trades and saves,
 * and compares what arrives at a real toast dialog. A test sets the fakes first, then raises a
 * scene change or calls a check directly, and steps a frame before it reads the dialog. Time moves
 * only when a test moves the clock, so the seconds left on a trade are exact. The dialog keeps
 * what it received for the whole test, so expected counts include earlier toasts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/WeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/InventorySaveData.h"
#include "platform/notifications/HarvestToolNotificationService.h"
#include "platform/notifications/TraderNotificationService.h"
#include "platform/notifications/TrainNotificationService.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/FakeTradeService.h"
#include "support/ToolLevelStub.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/ActionCompletedNotificationDialog.h"

namespace game::testing {
namespace {

// Gives the start as text in the date pattern, the form in which trades and tool upgrades carry
// it. With a duration of 60, a start 30 seconds ago leaves 30 seconds.
std::string StartedAgo(engine::DateTime now, int seconds) {
    return (now - engine::TimeSpan::FromSeconds(seconds)).Format(TimeHelper::DATE_PATTERN);
}

// Fills just the fields these tests depend on. An empty start stands for a trade that is offered
// but not running.
TradeData Trade(const std::string& id, int duration, std::string start, TradeType type) {
    TradeData trade;
    trade.tradeOffer.identifierName = id;
    trade.tradeOffer.tradeDuration = duration;
    trade.tradeOffer.tradeType = type;
    trade.startTime = std::move(start);
    return trade;
}

// The trades of the partner asked for.
struct PartnerTrades final : test_support::FakeTradeService {
    // The trader and train watchers of the fixture share one fake, so the filter keeps a trader
    // trade from reaching the train watcher. The list is built anew on each call, and a test may
    // replace the trades between calls.
    std::vector<TradeData> GetTrades(TradeType type) override {
        std::vector<TradeData> partner;
        for (const TradeData& trade : trades) {
            if (trade.tradeOffer.tradeType == type) {
                partner.push_back(trade);
            }
        }
        return partner;
    }
};

// A tool below its last level whose next upgrade takes 120 seconds. The sprite of that next level
// is the one expected in the toast.
struct UpgradingTool final : test_support::ToolLevelStub {
    UpgradingTool() { next.weaponSprite = "Sprites/Tools/Saw"; }
    int GetToolLevel() override { return 2; }
    bool IsMaxLevel() override { return false; }
    int GetUpgradeDuration() override { return 120; }
    const WeaponUpgradeConfig* GetUpgradeToNextLevel() override { return &next; }
    WeaponUpgradeConfig next;
};

// The watchers are declared last because their initialisers use the fakes, the configs and the
// upgrade stub above them. Moving one up would hand it members that are not built yet.
class ToastWatchers : public ::testing::Test {
protected:
    ToastWatchers() : ui(scene.RootCanvas()) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Toasts");
        toasts = object->AddComponent<ActionCompletedNotificationDialog>();
        ui.Register(*toasts);
        // The watchers already exist here, since members are initialised before the constructor
        // body runs. The UI manager therefore reaches them through the provider and not at their
        // construction.
        provider.UIManager = &ui;
        maps.SetMapType(MapType::CampHub);
        scenes.sceneName = "CampHub";
        configs.service.Load();
    }
    // The watchers are disposed while the fakes they were given are still alive, and before the
    // objects of the world, the dialog among them, are destroyed.
    ~ToastWatchers() override {
        trader.Dispose();
        train.Dispose();
        tool.Dispose();
        test_support::DestroyAllObjects(scene.GetWorld());
    }
    // Joins sprite, title and body with spaces, in order of arrival, so one string comparison
    // covers a whole toast.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> titles;
        for (const Notification& toast : toasts->Received()) {
            titles.push_back(toast.spriteInfo + " " + toast.titleInfo + " " + toast.bodyInfo);
        }
        return titles;
    }
    void Frame() { test_support::StepWorld(scene.GetWorld(), 1.0F / 60.0F); }
    // The map type and scene name must be set before this call, because the watchers react to the
    // finished event it raises.
    void SceneChanged() {
        scenes.finished.Raise();
        Frame();
    }

    engine::UiTestScene scene;
    FakeUiManager ui;
    UIManagerProvider provider;
    MapTypeProvider maps;
    test_support::FakeSceneService scenes;
    test_support::FakeTimeService clock;
    PartnerTrades trades;
    test_support::FakeSaveDataService saves;
    UpgradingTool upgrade;
    config_test::ServiceRig configs;
    ActionCompletedNotificationDialog* toasts = nullptr;
    TraderNotificationService trader{trades, clock, provider, scenes, configs.service, maps};
    TrainNotificationService train{trades, clock, provider, scenes, configs.service, maps};
    HarvestToolNotificationService tool{clock, provider, maps, upgrade, saves};
};

// At first a has 30 seconds left and b has 20. After 25 seconds b is done, and 5 seconds later a
// stands at exactly zero, which already counts as done. The second check in a row must not queue a
// again.
TEST_F(ToastWatchers, TwoTradesDoneTogetherAreBothQueuedOnceUntilTheNextRefresh) {
    trades.trades = {Trade("a", 60, StartedAgo(clock.now, 30), TradeType::Trader),
                     Trade("b", 60, StartedAgo(clock.now, 40), TradeType::Trader),
                     Trade("offered", 60, "", TradeType::Trader)};
    SceneChanged();
    EXPECT_TRUE(Toasts().empty());
    // The offered trade has no start and is left out, so two of the three are being watched.
    EXPECT_EQ(trader.ProcessingTrades().size(), 2U);
    clock.now = clock.now + engine::TimeSpan::FromSeconds(25);
    trader.CheckTrades();
    Frame();
    EXPECT_EQ(Toasts().size(), 1U) << "b is done, a has 5 s left";
    clock.now = clock.now + engine::TimeSpan::FromSeconds(5);
    trader.CheckTrades();
    trader.CheckTrades();
    Frame();
    ASSERT_EQ(Toasts().size(), 2U);
    EXPECT_EQ(Toasts().front(), "Sprites/Notifications/Trader TRADE COMPLETED");
    // Both trades are still in the list and still done, so the refresh adds two toasts to the two
    // already received.
    SceneChanged();
    EXPECT_EQ(Toasts().size(), 4U) << "a refresh forgets what was shown";
}

// The trade has 50 seconds left when the expedition begins and is 70 seconds overdue after it.
// Neither the scene change, the tick nor the explicit check may toast out there, and the toast
// must not be lost either.
TEST_F(ToastWatchers, ATradeDoneDuringAnExpeditionToastsOnTheReturnOnly) {
    trades.trades = {Trade("a", 60, StartedAgo(clock.now, 10), TradeType::Trader)};
    SceneChanged();
    maps.SetMapType(MapType::Expedition);
    scenes.sceneName = "Expedition";
    clock.now = clock.now + engine::TimeSpan::FromSeconds(120);
    SceneChanged();
    trader.Tick();
    trader.CheckTrades();
    Frame();
    EXPECT_TRUE(Toasts().empty());
    maps.SetMapType(MapType::CampHub);
    scenes.sceneName = "CampHub";
    SceneChanged();
    EXPECT_EQ(Toasts().size(), 1U);
}

// The trade has been done for 40 seconds from the start, so an empty list can only come from the
// missing connection or the intro.
TEST_F(ToastWatchers, WithoutAConnectionOrInTheIntroNothingIsReadAgain) {
    trades.trades = {Trade("a", 60, StartedAgo(clock.now, 100), TradeType::Trader)};
    clock.hasConnection = false;
    SceneChanged();
    EXPECT_TRUE(trader.ProcessingTrades().empty());
    clock.hasConnection = true;
    scenes.sceneName = "Intro";
    SceneChanged();
    EXPECT_TRUE(trader.ProcessingTrades().empty()) << "it waits for the intro to end";
    scenes.sceneName = "CampHub";
    // No scene change is raised here: the refresh left waiting by the intro has to notice the new
    // scene name by itself within these two frames.
    Frame();
    Frame();
    EXPECT_EQ(trader.ProcessingTrades().size(), 1U);
    EXPECT_EQ(Toasts().size(), 1U);
}

// The start text does not match the date pattern. The error must quote the text as it was read,
// and the trade must not pass for a finished one.
TEST_F(ToastWatchers, ATradeStartThatDoesNotReadIsLoggedAndNotToasted) {
    engine::LogCapture log;
    trades.trades = {Trade("a", 60, "yesterday", TradeType::Trader)};
    SceneChanged();
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "the start time \"yesterday\" does not read"));
}

TEST_F(ToastWatchers, TheTrainAsksInAHubOrDuringASceneChange) {
    const struct Case {
        const char* name;
        MapType map;
        bool changing;
        std::size_t toasts;
    } cases[] = {
        {"hub", MapType::CampHub, false, 1},
        {"scene change", MapType::Expedition, true, 1},
        {"expedition", MapType::Expedition, false, 0},
    };
    // Each case gets its own trades and watcher, so nothing already shown in one case silences the
    // next. The dialog is shared, which is why toasts are counted as a difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartnerTrades trainTrades;
        // Both trades are done, the second for 10 seconds longer. The first in the list is the one
        // taken up, even on an expedition, where it does not toast.
        trainTrades.trades = {Trade("t", 60, StartedAgo(clock.now, 60), TradeType::Train),
                              Trade("later", 60, StartedAgo(clock.now, 70), TradeType::Train)};
        TrainNotificationService watcher{trainTrades, clock,           provider,
                                         scenes,      configs.service, maps};
        maps.SetMapType(c.map);
        scenes.changing = c.changing;
        const std::size_t before = toasts->Received().size();
        watcher.Refresh();
        Frame();
        EXPECT_EQ(toasts->Received().size() - before, c.toasts);
        EXPECT_EQ(watcher.ProcessingTrade()->tradeOffer.identifierName, "t");
        // The watcher holds on to the shared scenes fake, so it is disposed before the next case
        // changes that fake.
        watcher.Dispose();
        scenes.changing = false;
    }
}

// The upgrade takes 120 seconds and began 200 seconds ago, so it is 80 seconds overdue throughout.
// Only the camp trigger decides whether it toasts.
TEST_F(ToastWatchers, TheToolToastsOutsideTheCampAreaAlsoInTheTutorialZone) {
    saves.LoadData<InventorySaveData>()->weaponUpgrades = {
        {"tool", ActionData{"camp", StartedAgo(clock.now, 200), false}}};
    tool.RefreshProcessingToolUpgrade(0.0F);
    Frame();
    ASSERT_TRUE(tool.ProcessingTool().has_value());
    tool.SetPlayerInCampTrigger(true);
    tool.CheckToolUpgrade();
    Frame();
    EXPECT_TRUE(Toasts().empty()) << "inside the camp's area";
    maps.SetMapType(MapType::TutorialZone);
    // The refresh happens while the player is still inside the trigger. After leaving, two checks
    // in a row must give a single toast.
    tool.RefreshProcessingToolUpgrade(0.0F);
    Frame();
    tool.SetPlayerInCampTrigger(false);
    tool.CheckToolUpgrade();
    tool.CheckToolUpgrade();
    Frame();
    EXPECT_EQ(Toasts(),
              std::vector<std::string>{"Sprites/Tools/Saw CRONDEL_TOOL UPGRADE_COMPLETED"});

    // The map is still the tutorial zone. The trade is 40 seconds overdue, yet the count stays at
    // the one tool toast.
    trades.trades = {Trade("a", 60, StartedAgo(clock.now, 100), TradeType::Trader)};
    SceneChanged();
    EXPECT_EQ(Toasts().size(), 1U) << "trade toasts only in hubs";
}

}  // namespace
}  // namespace game::testing
