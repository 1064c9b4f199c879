/*
 * Checks how the current level is worked out from the saved level events and how its start is
 * reported. Store writes the events into the fake save, the service reads them when asked, and an
 * SDK double keeps the levels it was told. The index counts from 0, while the level given to the
 * SDK and the log counts from 1.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/support/FakeSaveDataService.h"
#include "world/services/LevelEventsService.h"

namespace game {
namespace {

// Keeps the levels the SDK was told started.
struct StartedLevels : IVantrelWrapper {
    bool Initialized() const override { return true; }
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int level, const std::string& context) override {
        started.push_back(level);
        contexts.push_back(context);
    }
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    // Each LevelStart adds to both lists, so entries at the same position belong to the same call.
    std::vector<int> started;
    std::vector<std::string> contexts;
};

struct LevelCase {
    const char* name;
    std::vector<bool> completed;  // the record's level events in order
    // The expected index, counted from 0; the expected level is one higher.
    int index;
};

// GoogleTest finds this by its name and the argument's namespace, and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelEventsRig : public ::testing::Test {
protected:
    // Replaces the whole record. Each event's number is the list's size before it is added, so
    // they run 0, 1, 2. The record is changed in place, with no save call, and the service sees it
    // at its next read.
    void Store(const std::vector<bool>& completed) {
        auto& events = save.LoadData<GameSaveDataV2>()->levelEvents;
        events.clear();
        for (const bool done : completed) {
            events.push_back(LevelEvent{static_cast<int>(events.size()), done, false});
        }
    }

    test_support::FakeSaveDataService save;
    StartedLevels sdk;
    // Declared after the save and the SDK double, which must exist when it is built and outlive
    // it.
    LevelEventsService service{save, sdk};
    engine::LogCapture log;
};

class LevelEvents : public LevelEventsRig, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelEvents, TheLevelIsTheFirstOpenEventAndItsStartIsReportedAndLogged) {
    const LevelCase& c = GetParam();
    Store(c.completed);
    // For done, open, done, open the answer is index 1 and level 2, so later open events do not
    // count. With all three done it stays on index 2 rather than moving past the end, and an empty
    // record gives 0.
    EXPECT_EQ(service.GetCurrentEventLevelIndex(), c.index);
    EXPECT_EQ(service.GetCurrentEventLevel(), c.index + 1);
    service.SendCurrentLevelEventStart();
    EXPECT_EQ(sdk.started, std::vector<int>{c.index + 1});
    EXPECT_EQ(sdk.contexts, std::vector<std::string>{""});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LevelEvent Start after sync with cloud:" +
                                                            std::to_string(c.index + 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Records, LevelEvents,
    ::testing::Values(LevelCase{"None", {}, 0}, LevelCase{"DoneDoneOpen", {true, true, false}, 2},
                      LevelCase{"AllDoneStaysOnTheLast", {true, true, true}, 2},
                      LevelCase{"FirstOpenOfSeveral", {true, false, true, false}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEventsRig, AnEventCompletedInBetweenCountsAtTheNextCall) {
    Store({true, false, false});
    ASSERT_EQ(service.GetCurrentEventLevel(), 2);
    // The first answer came from index 1. Closing that event moves the same service on to index 2,
    // level 3, which would fail if it had kept its earlier result.
    save.LoadData<GameSaveDataV2>()->levelEvents[1].completed = true;
    EXPECT_EQ(service.GetCurrentEventLevel(), 3);
    service.SendCurrentLevelEventStart();
    EXPECT_EQ(sdk.started, std::vector<int>{3});
}

}  // namespace
}  // namespace game
