/*
 * Checks how a timed building turns its saved start time and the current time into progress,
 * seconds left and completion calls. TimerProbe exposes the shared step and counts the
 * completions, and MakeProbe places one in the scene with a chosen start and duration. Nothing
 * advances by itself: a test calls Step, moves the clock with Advance where needed, and reads the
 * probe again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/buildings/TimedBuildingBehaviour.h"
#include "tests/hub/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

// A building that runs one saved action through the shared timer step and marks the record
// completed on the completion call it is told to.
class TimerProbe : public TimedBuildingBehaviour {
public:
    void Step(bool forced = false) { ProcessActionProgression(action, forced); }
    void CompleteProgress() override {
        ++completions;
        // The count is raised before the comparison, so the first call is number 1 and the default
        // of 0 never marks the record.
        if (completions == markCompletedOnCall) {
            action.isCompleted = true;
        }
    }
    ActionData action;
    int completions = 0;
    int markCompletedOnCall = 0;
};

class BuildingTimer : public BuildingScene {
protected:
    TimerProbe& MakeProbe(const std::string& startTime, int duration) {
        // The probe is fully set up and injected before this guard ends with the return. Its
        // trigger is a child object, which the last test uses to place the player at the building.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Probe");
        auto* probe = object->AddComponent<TimerProbe>();
        probe->Id = "probe-guid";
        probe->actionDuration = duration;
        probe->action.startTime = startTime;
        probe->proximityTrigger = scene.GetWorld()
                                      .CreateGameObject("Trigger", *object->transform())
                                      ->AddComponent<PlayerProximityTrigger>();
        container.Instantiator().InjectGameObject(*object);
        return *probe;
    }
};

TEST_F(BuildingTimer, ProgressAndSecondsLeftComeFromTheSavedStartAndNow) {
    struct Case {
        const char* name;
        int startedSecondsAgo;
        float progress;
        int secondsLeft;
        int completions;
    };
    // With a duration of 10, one elapsed second gives 1/10 and 9 seconds left. Progress has a
    // floor of 0.01 and a ceiling of 1, but the seconds left are only held at zero: a start 5
    // seconds ahead leaves 10 + 5 = 15.
    const std::vector<Case> cases{
        {"started now shows one percent", 0, 0.01F, 10, 0},
        {"one second into ten", 1, 0.1F, 9, 0},
        {"a start in the future", -5, 0.01F, 15, 0},
        {"exactly done", 10, 1.0F, 0, 1},
        {"overdue", 25, 1.0F, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimerProbe& probe = MakeProbe(StartedSecondsAgo(c.startedSecondsAgo), 10);
        probe.Step();
        EXPECT_FLOAT_EQ(probe.ActionProgress(), c.progress);
        EXPECT_EQ(probe.SecondsLeft(), c.secondsLeft);
        EXPECT_EQ(probe.completions, c.completions);
    }
}

TEST_F(BuildingTimer, AnOverdueActionCompletesOnEveryStepUntilItsRecordIsMarked) {
    TimerProbe& probe = MakeProbe(StartedSecondsAgo(30), 10);
    // Steps 1 to 3 each call for completion, and the third marks the record. Steps 4 to 6 must
    // then stay silent, so six steps give three completions.
    probe.markCompletedOnCall = 3;
    for (int step = 0; step < 6; ++step) {
        probe.Step();
    }
    EXPECT_EQ(probe.completions, 3);
    EXPECT_TRUE(probe.IsCompleted());
}

TEST_F(BuildingTimer, AnUnreadableStartCompletesTheActionUnlessItIsAlreadyCompleted) {
    TimerProbe& broken = MakeProbe("not a date", 3600);
    broken.Step();
    EXPECT_FLOAT_EQ(broken.ActionProgress(), 1.0F);
    EXPECT_EQ(broken.SecondsLeft(), 0);
    EXPECT_EQ(broken.completions, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Repair is completed automatically because exception "
                             "happened,actionData.startTime = not a date"));

    TimerProbe& done = MakeProbe("2026/13/45 99:99:99", 3600);
    done.action.isCompleted = true;
    // The broken probe has already logged this message, so the count is taken first and compared
    // afterwards. A completed record must be passed over before its start time is read as an
    // error.
    const int logged = log.Count("Repair is completed automatically");
    done.Step();
    EXPECT_EQ(done.completions, 0);
    EXPECT_EQ(log.Count("Repair is completed automatically"), logged);
}

TEST_F(BuildingTimer, OfflineTheStepWaitsUnlessForcedAndAnEmptyStartNeverRuns) {
    TimerProbe& probe = MakeProbe(StartedSecondsAgo(4), 10);
    time.hasConnection = false;
    // Without a connection the unforced step leaves the values untouched, although 4 of the 10
    // seconds have passed. The forced step works them out from the same start: 10 - 4 = 6.
    probe.Step();
    EXPECT_FLOAT_EQ(probe.ActionProgress(), 0.0F);
    EXPECT_EQ(probe.SecondsLeft(), 0);
    probe.Step(true);
    EXPECT_EQ(probe.SecondsLeft(), 6);

    TimerProbe& idle = MakeProbe("", 10);
    idle.Step(true);
    EXPECT_FLOAT_EQ(idle.ActionProgress(), 0.0F);
    EXPECT_EQ(idle.completions, 0);
}

TEST_F(BuildingTimer, ATimerRunningOutWhileThePlayerIsAwayMarksTheBuilding) {
    TimerProbe& away = MakeProbe(StartedSecondsAgo(5), 10);
    // This step sees the timer still running, with 5 seconds left. Only the step after the clock
    // has moved brings it to zero and adds the waypoint.
    away.Step();
    EXPECT_EQ(away.SecondsLeft(), 5);
    EXPECT_TRUE(waypoints.journal.empty());
    Advance(5);
    away.Step();
    EXPECT_EQ(away.SecondsLeft(), 0);
    EXPECT_EQ(waypoints.journal, std::vector<std::string>{"add probe-guid"});

    waypoints.journal.clear();
    TimerProbe& watched = MakeProbe(StartedSecondsAgo(5), 10);
    watched.Step();
    // The player enters before the time runs out. The timer ends just as in the first half, so
    // presence at the trigger is the only thing that keeps the waypoint away.
    Enter(*watched.proximityTrigger);
    Advance(5);
    watched.Step();
    EXPECT_EQ(watched.SecondsLeft(), 0);
    EXPECT_TRUE(waypoints.journal.empty()) << "the player stands at the building";
}

}  // namespace
}  // namespace buildings_test
