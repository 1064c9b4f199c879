/*
 * Checks the service that keeps timers in the save record under a GUID. A timer holds a start time
 * and a duration, and elapsed time is worked out from the clock when asked for. The fake save
 * service holds both the live record and the texts last saved, which shows the calls that save and
 * those that change the record alone.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "hub/timers/CustomProgressService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"

namespace game {
namespace {

constexpr const char* kPump = "c1a2b3d4-0000-4000-8000-00000000c157";

class CustomProgress : public ::testing::Test {
protected:
    // Starts the pump's timer `secondsAgo` before now.
    void StartedAgo(std::int64_t secondsAgo, float duration) {
        // The service stamps a start with the clock's time, so the clock is set back for the call
        // and then restored. A negative secondsAgo puts the start in the future.
        const engine::DateTime now = clock.now;
        clock.now = engine::DateTime::FromUnixSeconds(now.ToUnixSeconds() - secondsAgo);
        service.StartProgress(kPump, duration);
        clock.now = now;
    }
    std::vector<CustomProgressData>& Timers() {
        return saves.LoadData<GameSaveDataV2>()->customProgressData;
    }

    engine::LogCapture log;
    test_support::FakeSaveDataService saves;
    test_support::FakeTimeService clock;
    CustomProgressService service{saves, clock};
};

TEST_F(CustomProgress, ASecondStartRestartsTheOneEntryWithItsDurationAndSaves) {
    StartedAgo(500, 60.0F);
    // Clears what the first start saved, so that the count below belongs to the second one.
    saves.documents.clear();
    service.StartProgress(kPump, 30.0F);
    ASSERT_EQ(Timers().size(), 1U);
    // GetProgress gives the start time in Unix seconds, not how far the timer has come.
    EXPECT_EQ(service.GetProgress(kPump), clock.now.ToUnixSeconds());
    EXPECT_EQ(service.GetDuration(kPump), 30.0F);
    EXPECT_EQ(saves.documents.size(), 1U);
}

TEST_F(CustomProgress, ElapsedTimeIsCappedByTheDurationAndNeverNegative) {
    struct Case {
        std::int64_t startedAgo;
        float duration;
        float elapsed;
        bool completed;
    };
    // Elapsed time is first raised to at least 0, then cut to the duration. The order shows with a
    // duration of -5: min(10, -5) is -5, and the timer counts as completed.
    const std::vector<Case> cases = {
        {90, 60.0F, 60.0F, true}, {90, 120.0F, 90.0F, false}, {0, 0.0F, 0.0F, true},
        {10, -5.0F, -5.0F, true}, {-30, 60.0F, 0.0F, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startedAgo) + " s ago, duration " +
                     std::to_string(c.duration));
        StartedAgo(c.startedAgo, c.duration);
        EXPECT_EQ(service.GetTimeElapsed(kPump), c.elapsed);
        EXPECT_EQ(service.IsProgressCompleted(kPump), c.completed);
    }
    // The future start is asked about twice above but logged once.
    EXPECT_EQ(log.Count("starts in the future"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is completed at once"));
}

TEST_F(CustomProgress, AMissingTimerAnswersNeutrallyAndItsRemovalSavesNothing) {
    EXPECT_FALSE(service.HasProgress(kPump));
    EXPECT_EQ(service.GetProgress(kPump), 0);
    EXPECT_EQ(service.GetDuration(kPump), 0.0F);
    EXPECT_EQ(service.GetTimeElapsed(kPump), 0.0F);
    EXPECT_FALSE(service.IsProgressCompleted(kPump));
    service.UpdateStartTime(kPump, 5);
    service.RemoveProgress(kPump);
    EXPECT_TRUE(Timers().empty());
    EXPECT_TRUE(saves.documents.empty());
}

TEST_F(CustomProgress, AMovedStartCountsAtOnceAndIsStoredOnlyWithTheNextSave) {
    StartedAgo(10, 60.0F);
    const std::string stored = saves.documents.at(GameSaveDataV2::Type().Key());
    service.UpdateStartTime(kPump, clock.now.ToUnixSeconds() - 45);
    EXPECT_EQ(service.GetTimeElapsed(kPump), 45.0F);
    // The new start is already in use, but the saved text is still the old one, so without a later
    // save the move would be lost.
    EXPECT_EQ(saves.documents.at(GameSaveDataV2::Type().Key()), stored);

    service.RemoveProgress(kPump);
    EXPECT_FALSE(service.HasProgress(kPump));
    EXPECT_NE(saves.documents.at(GameSaveDataV2::Type().Key()), stored);
}

TEST_F(CustomProgress, ADurationThatIsNoNumberIsRefused) {
    // Ordering comparisons with NaN are false, so elapsed time could never be found to reach such
    // a duration; no entry is made.
    service.StartProgress(kPump, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(service.HasProgress(kPump));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no number"));
}

}  // namespace
}  // namespace game
