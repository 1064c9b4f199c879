/*
 * Exercises the garage objectives from start to claim, on a clock the tests move and over the
 * configured two levels. A start takes its price from the stock and stamps the save record, the
 * clock decides when the objective is completed, and claims add gears and raise the vehicle level.
 * The tests read results back through the service, the record, the saved documents, the log and
 * the raised events. Subscriptions are made before the action whose events they collect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/records/GarageConfig.h"
#include "hub/garage/GarageObjectiveTime.h"
#include "tests/hub/garage/GarageFixture.h"

namespace garage_test {
namespace {

class GarageObjectives : public ::testing::Test {
protected:
    GarageRig rig;
    IGarageObjectivesService& objectives = rig.objectives;
};

TEST_F(GarageObjectives, StateFollowsTheSavedStartOnTheClock) {
    struct Case {
        const char* name;
        std::optional<std::string> startTime;  // none: never started
        int duration;
        bool inProgress;
        bool completed;
        int secondsLeft;
    };
    const std::string now = Helper::Time().ToFormattedDateTime(rig.clock.now);
    const std::string minuteAgo = Helper::Time().ToFormattedDateTime(rig.clock.now.AddSeconds(-60));
    // Seconds left is the duration minus the time since the start and is not cut off at zero: 61 -
    // 60 gives 1, while 10 - 60 gives -50. At exactly 0 the objective is already completed. A
    // missing or empty start counts as never started, but an unreadable one counts as completed
    // with 0 left.
    const std::vector<Case> cases = {
        {"never started", std::nullopt, 60, false, false, 0},
        {"empty start", std::string(), 60, false, false, 0},
        {"0 s left", minuteAgo, 60, false, true, 0},
        {"1 s left", minuteAgo, 61, true, false, 1},
        {"long over", minuteAgo, 10, false, true, -50},
        {"just started", now, 60, true, false, 60},
        {"month/day/year of an older skip",
         rig.clock.now.AddSeconds(-60).Format("MM/dd/yyyy HH:mm:ss"), 61, true, false, 1},
        {"unreadable", std::string("yesterday-ish"), 60, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the record emptied, the next call creates a fresh entry. It is taken by reference
        // so that the start and duration written to it are what the service reads.
        rig.Record()->carLevelData.clear();
        CarLevelObjectiveData& entry = objectives.GetLevelObjectiveData(0, 0);
        entry.startTime = c.startTime;
        entry.durationInSeconds = c.duration;
        EXPECT_EQ(objectives.IsObjectiveInProgress(0, 0), c.inProgress);
        EXPECT_EQ(objectives.IsObjectiveCompleted(0, 0), c.completed);
        EXPECT_EQ(objectives.GetObjectiveSecondsLeft(0, 0), c.secondsLeft);
    }
    // Asked every frame; the damaged start is reported once.
    EXPECT_EQ(rig.log.Count("\"yesterday-ish\" is not a date"), 1);
}

TEST_F(GarageObjectives, AStartPaysTheRecordedPriceSavesAndReportsItsTimer) {
    rig.stock.Hold("Wood", 7);
    std::vector<std::string> spends;
    // Has to follow Hold, which creates the Resource object that carries this event.
    rig.stock.GetResource("Wood")->OnAmountChanged.Subscribe(
        [&](Resource&, int, int change, std::string_view source) {
            spends.push_back(std::to_string(change) + " " + std::string(source));
        });
    objectives.StartObjective(0, 0);
    EXPECT_EQ(spends, std::vector<std::string>{"-5 garage_start_objective"});
    EXPECT_EQ(rig.analytics.timers, std::vector<std::string>{"garage_upgrade 60"});
    ASSERT_TRUE(rig.saves.documents.contains("GarageSaveData"));
    // The saved document must contain the start as formatted text, which shows that the save
    // happened after the stamp was written.
    EXPECT_NE(rig.saves.documents["GarageSaveData"].find(
                  Helper::Time().ToFormattedDateTime(rig.clock.now)),
              std::string::npos);
    // The duration is copied from the config into the record at the start.
    EXPECT_EQ(objectives.GetLevelObjectiveData(0, 0).durationInSeconds, 60);
    EXPECT_TRUE(objectives.IsObjectiveInProgress(0, 0));
}

TEST_F(GarageObjectives, RefusedStartsPayNothingAndKeepTheRecord) {
    rig.stock.Hold("Wood", 20);
    objectives.StartObjective(0, 0);
    // A copy, not a reference, so a later overwrite of the record would show up in the comparison.
    const auto firstStart = objectives.GetLevelObjectiveData(0, 0).startTime;
    // Drops what the valid start saved, so any document found at the end comes from a refused
    // start.
    rig.saves.documents.clear();
    // Five seconds later a second stamp would differ from the first one.
    rig.Pass(5);

    objectives.StartObjective(0, 0);  // twice
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error,
                                 "Objective with Car level: 0, and index 0 already started"));
    objectives.StartObjective(0, 1);  // no Metal
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "nothing was paid"));
    objectives.StartObjective(0, 7);  // no such objective

    // 20 - 5 = 15: only the first start was paid for.
    EXPECT_EQ(rig.stock.Amount("Wood"), 15);
    EXPECT_EQ(objectives.GetLevelObjectiveData(0, 0).startTime, firstStart);
    // The refusal for lack of Metal leaves this objective without a start, so it can still be
    // started later.
    EXPECT_FALSE(GarageObjectiveTime::IsStarted(objectives.GetLevelObjectiveData(0, 1)));
    EXPECT_TRUE(rig.saves.documents.empty());
    EXPECT_EQ(rig.analytics.timers.size(), 1U);
}

TEST_F(GarageObjectives, ClaimingTheLastOfALevelRaisesItsEventsInOrder) {
    std::vector<std::string> events;
    rig.progress.OnCarVisualsIndexChanged().Subscribe(
        [&](int i) { events.push_back("visuals " + std::to_string(i)); });
    objectives.OnObjectiveClaimed().Subscribe([&] { events.push_back("claimed"); });
    objectives.OnSpecificObjectiveClaimed().Subscribe([&](int l, int o) {
        events.push_back("specific " + std::to_string(l) + "," + std::to_string(o));
    });
    rig.progress.OnCarLevelUpdated().Subscribe(
        [&](int l) { events.push_back("level " + std::to_string(l)); });

    rig.Claimed(0, 0);  // keeps visuals 0
    rig.Claimed(0, 1);
    // The first claim leaves the visuals index at 0 and raises no visuals event. The second moves
    // it to 1, and that event comes before both claim events. The level event comes last, once all
    // objectives of level 0 are claimed.
    EXPECT_EQ(events, (std::vector<std::string>{"claimed", "specific 0,0", "visuals 1", "claimed",
                                                "specific 0,1", "level 1"}));
    // The rewards 1 + 2 add up to the 3 gears that level 0 requires, and they can still be read
    // after the vehicle has moved on to level 1.
    EXPECT_EQ(objectives.GetCollectedGears(0), 3);
    EXPECT_EQ(objectives.GetGearRequirement(0), 3);
    EXPECT_FALSE(objectives.TryClaimObjective(0, 1));  // already claimed
}

TEST_F(GarageObjectives, ClaimsAreRefusedUntilTheTimerEnds) {
    // One second short of the 60 s duration, so the claim is refused and nothing is reported as
    // ready.
    rig.StartedAgo(0, 0, 59);
    EXPECT_FALSE(objectives.TryClaimObjective(0, 0));
    EXPECT_FALSE(objectives.ReadyToClaimObjectivesExist());
    rig.Pass(1);
    EXPECT_TRUE(objectives.ReadyToClaimObjectivesExist());
    EXPECT_TRUE(objectives.TryClaimObjective(0, 0));
    // Level 0 has objectives 0 and 1 only; an index past them is refused with false.
    EXPECT_FALSE(objectives.TryClaimObjective(0, 2));
}

TEST_F(GarageObjectives, AfterTheLastLevelEverythingReadsDone) {
    rig.Claimed(0, 0);
    rig.Claimed(0, 1);
    rig.Claimed(1, 0);
    EXPECT_EQ(rig.progress.GetVehicleCurrentLevelIndex(), 1) << "the bracelet's objective is open";
    rig.Claimed(1, 1);
    // The levels are 0 and 1, so 2 is the level count and stands for a finished garage. There is
    // no objective config at that index.
    EXPECT_EQ(rig.progress.GetVehicleCurrentLevelIndex(), 2);
    EXPECT_EQ(rig.progress.GetVehicleVisualsIndex(), 2);
    EXPECT_EQ(objectives.GetCurrentObjectiveConfig(), nullptr);
    EXPECT_FALSE(objectives.ReadyToClaimObjectivesExist());
    EXPECT_TRUE(objectives.IsAllObjectivesClaimed());
    EXPECT_EQ(objectives.RemainingObjectivesInTotal(), 0);
    int raised = 0;
    rig.progress.OnCarLevelUpdated().Subscribe([&](int) { ++raised; });
    // At the count the level no longer rises, and no level event is raised.
    rig.progress.IncreaseVehicleLevel();
    EXPECT_EQ(rig.progress.GetVehicleCurrentLevelIndex(), 2);
    EXPECT_EQ(raised, 0);
}

TEST_F(GarageObjectives, ASavedLevelPastTheConfigReadsAsTheCount) {
    // A saved 9 reads as 2, the level count, not as 1, the last level, so the garage appears
    // finished. The value is read twice to show that the message is logged once.
    rig.Record()->carCurrentLevel = 9;
    EXPECT_EQ(rig.progress.GetVehicleCurrentLevelIndex(), 2);
    EXPECT_EQ(rig.progress.GetVehicleCurrentLevelIndex(), 2);
    EXPECT_EQ(rig.log.Count("car level 9 is outside the garage's 2 levels"), 1);
    EXPECT_EQ(objectives.GetCurrentObjectiveConfig(), nullptr);
    EXPECT_EQ(objectives.GetCurrentObjectiveIndex(), -1);
}

TEST_F(GarageObjectives, QuestionsGrowTheRecordOnlyWhereTheyShould) {
    // Without any record for the level there is no current objective, which is reported as -1.
    EXPECT_EQ(objectives.GetCurrentObjectiveIndex(), -1);
    // Index 3 is outside the config, and neither of these two questions adds an entry for it.
    EXPECT_FALSE(objectives.IsObjectiveCompleted(0, 3));
    EXPECT_FALSE(objectives.IsObjectiveInProgress(0, 3));
    EXPECT_TRUE(rig.Record()->carLevelData.empty());

    // Unlike the questions above, this one fills the record up to the index asked for: index 5
    // gives level 0 six entries, 0 to 5, although its config has two objectives.
    EXPECT_FALSE(objectives.IsObjectiveClaimed(0, 5));
    ASSERT_EQ(rig.Record()->carLevelData.size(), 1U);
    EXPECT_EQ(rig.Record()->carLevelData[0].carLevelObjectiveData.size(), 6U);
    // Now that level 0 has entries, the first unclaimed one is current.
    EXPECT_EQ(objectives.GetCurrentObjectiveIndex(), 0);
    // A level that does not exist requires 0 gears.
    EXPECT_EQ(objectives.GetGearRequirement(5), 0);
}

TEST_F(GarageObjectives, ACollectedUniqueItemCoversItsPackButStaysTheMissingOne) {
    rig.items.woodIsUnique = true;
    // The stock holds no Wood and the item is not collected yet, so neither way of covering the
    // pack applies.
    EXPECT_FALSE(objectives.CanAffordToStartObjective(0, 0));
    // This is the id of the fixture's unique item. Once it is collected, the 5 Wood count as
    // covered with nothing in stock.
    rig.saves.LoadData<InventorySaveData>()->collectedUniqueItemsIds.push_back("wood_item");
    EXPECT_TRUE(objectives.CanAffordToStartObjective(0, 0));
    // This lookup goes by the stock alone: the Wood pack is returned despite the collected item,
    // until 5 Wood are held.
    const ResourcePack* missing = objectives.GetPossibleRewardResources(0, 0);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->resource.Get()->key, "Wood");
    EXPECT_EQ(missing->amount, 5);
    rig.stock.Hold("Wood", 5);
    EXPECT_EQ(objectives.GetPossibleRewardResources(0, 0), nullptr);
}

// A scene file holds its own copy of a garage objective: an equal copy finds the slot, one that
// differs in any value or pack does not.
TEST_F(GarageObjectives, ConfigsAreFoundBackByTheirValues) {
    const CarLevelObjectivesConfig* metal = objectives.GetLevelObjectiveConfig(1, 0);
    ASSERT_NE(metal, nullptr);
    EXPECT_EQ(objectives.GetCarLevelAndIndexByConfig(*metal), std::make_pair(1, 0));
    const CarLevelObjectivesConfig copy = *metal;
    EXPECT_EQ(objectives.GetCarLevelAndIndexByConfig(copy), std::make_pair(1, 0));
    // Each change touches one compared value. The last one repeats an existing pack, so the number
    // of packs has to match as well as their contents.
    const std::vector<std::function<void(CarLevelObjectivesConfig&)>> changes = {
        [](CarLevelObjectivesConfig& c) { c.reward += 1; },
        [](CarLevelObjectivesConfig& c) { c.carVisualsIndex += 1; },
        [](CarLevelObjectivesConfig& c) { c.objectiveDurationInSeconds += 1; },
        [](CarLevelObjectivesConfig& c) { c.requiredResources.front().amount += 1; },
        [](CarLevelObjectivesConfig& c) {
            c.requiredResources.push_back(c.requiredResources.front());
        },
    };
    for (const auto& change : changes) {
        // A fresh copy each time, so that one change cannot hide behind an earlier one.
        CarLevelObjectivesConfig changed = *metal;
        change(changed);
        EXPECT_FALSE(objectives.GetCarLevelAndIndexByConfig(changed).has_value());
    }
}

TEST_F(GarageObjectives, ForceCompletingUsesTheConfiguredDurationAndCreatesNothing) {
    // Nothing was started, so there is no entry to complete, and none may be added.
    objectives.ForceCompleteObjective(0, 0);
    EXPECT_TRUE(rig.Record()->carLevelData.empty());
    CarLevelObjectiveData& entry = objectives.GetLevelObjectiveData(0, 0);
    entry.startTime = Helper::Time().ToFormattedDateTime(rig.clock.now);
    entry.durationInSeconds = 5000;  // the saved duration is not used
    // Forcing works from the configured 60 s, so an entry with 5000 s saved is still unfinished.
    objectives.ForceCompleteObjective(0, 0);
    EXPECT_FALSE(objectives.IsObjectiveCompleted(0, 0));
    // The same start reads as completed once the saved duration matches the configured 60 s.
    entry.durationInSeconds = 60;
    EXPECT_TRUE(objectives.IsObjectiveCompleted(0, 0));
}

TEST(GarageObjectiveData, EqualProgressIgnoresTheDuration) {
    CarLevelObjectiveData a{std::string("2026/01/02 03:04:05"), 60, true};
    CarLevelObjectiveData b{std::string("2026/01/02 03:04:05"), 90, true};
    // Start and claim flag are equal, so 60 against 90 s makes no difference; a different claim
    // flag does.
    EXPECT_TRUE(GarageObjectiveTime::SameProgress(a, b));
    b.isClaimed = false;
    EXPECT_FALSE(GarageObjectiveTime::SameProgress(a, b));
}

}  // namespace
}  // namespace garage_test
