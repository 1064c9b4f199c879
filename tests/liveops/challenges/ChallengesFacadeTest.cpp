/*
 * Drives the challenges facade through its rig and checks what it lists, counts, saves and pays
 * out. A scene change makes or rebuilds the challenge sets, while increased triggers wait in a
 * batch until a second of frames, a local save or disposal writes them to the record. The tests
 * therefore follow a fixed order: scene change, frames, increase, frames again, then a look at the
 * facade or the record. Record fields edited directly stand for older saves, and the clock moves
 * only when a test sets it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/liveops/challenges/ChallengesRig.h"

namespace game::liveops_test {
namespace {

constexpr const char* kHarvest = "58d4da8e-3729-5f11-8855-ee6d4d68dd0e";  // 5 resources
constexpr const char* kChests = "c2b94f61-7a0d-4e85-b3f2-1d6e8a9c5b34";   // needs expeditions
constexpr const char* kToolChallenge = ChallengesFacade::kToolChallengeId;
constexpr const char* kToolReplacement = ChallengesFacade::kToolChallengeReplacementId;
constexpr const char* kWithdrawn = ChallengesFacade::kWithdrawnChallengeId;
constexpr std::int64_t kDay = GridTime::kDay;

// The handlers are attached before any scene change, so the making of the first sets is counted
// too: resets stands at 2 after Start, one for the daily set and one for the weekly. Tests that
// care about later events set the counter back to 0 or compare against that 2.
class Challenges : public ::testing::Test {
protected:
    Challenges() {
        rig.facade->OnChallengeReset().Subscribe([this] { ++resets; });
        rig.facade->OnTriggerIncrease().Subscribe([this] { ++increases; });
    }
    int Count(ChallengeTrigger trigger, ChallengeType type = ChallengeType::Daily) {
        return rig.facade->GetTriggerCount(trigger, type);
    }
    // The player's first scene change, with the login's count written.
    void Start() {
        rig.SceneChange();
        // Five frames of 0.25 s make 1.25 s, enough for the one-second batch to be written.
        // Without them the login would still be waiting and would mix with the counts of the test
        // itself.
        rig.Frames(5);
    }

    ChallengesRig rig;
    int resets = 0;
    int increases = 0;
};

TEST_F(Challenges, ANewPlayersFirstSceneChangeMakesBothSetsCountsTheLoginAndSaves) {
    EXPECT_TRUE(rig.facade->CurrentChallenges().empty());
    rig.SceneChange();
    const auto record = rig.Record();
    // This has to be an ASSERT, because the next lines dereference both sets and would crash on a
    // missing one.
    ASSERT_TRUE(record->dailyChallenges && record->weeklyChallenges);
    EXPECT_EQ(record->dailyChallenges->resetDays, 1);
    EXPECT_EQ(record->weeklyChallenges->resetDays, 7);
    EXPECT_EQ(record->dailyChallenges->createdTimeUnix, rig.time.Unix());
    EXPECT_EQ(record->lastLoginTime, rig.time.Unix());
    EXPECT_GE(rig.Writes(), 1);
    EXPECT_EQ(resets, 2);
    EXPECT_NE(rig.Find(kHarvest, ChallengeType::Daily), nullptr);
    EXPECT_NE(rig.Find(kHarvest, ChallengeType::Weekly), nullptr);
    EXPECT_EQ(rig.Find(kWithdrawn, ChallengeType::Daily), nullptr);
    EXPECT_EQ(rig.Find(kWithdrawn, ChallengeType::Weekly), nullptr);
    EXPECT_EQ(Count(ChallengeTrigger::Login), 0) << "the login waits in the batch";
    rig.Frames(5);
    EXPECT_EQ(Count(ChallengeTrigger::Login, ChallengeType::Daily), 1);
    EXPECT_EQ(Count(ChallengeTrigger::Login, ChallengeType::Weekly), 1);
}

TEST_F(Challenges, ALaterSceneChangeTheSameDayOnlyRebuildsTheList) {
    Start();
    // Taken after Start, so the writes for the new sets and for the login batch are already
    // included and any further write shows as a difference.
    const int writes = rig.Writes();
    // One hour takes the clock from 09:00 to 10:00. That is short of the midnight boundary, so no
    // set is due, and less than a day after the login, so no login is due either.
    rig.time.Set(rig.time.Unix() + 3600);
    rig.SceneChange();
    rig.Frames(5);
    EXPECT_EQ(rig.Writes(), writes);
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(rig.facade->CurrentChallenges().empty());
}

// A login is counted only strictly more than a day after the last counted one.
TEST_F(Challenges, ALoginCountsOnlyMoreThanADayAfterTheLastOne) {
    struct Case {
        std::int64_t since;
        int logins;
    };
    for (const Case c : {Case{kDay, 1}, Case{kDay + 1, 2}}) {
        // Each case gets its own rig, because the count and login time left by one case would
        // change the result of the next.
        ChallengesRig fresh;
        fresh.SceneChange();
        fresh.Frames(5);
        // The last login is moved back instead of the clock forward. A day's step from Monday
        // 09:00 would cross Tuesday 00:00 and replace the daily set together with the login count
        // being checked. At exactly 86,400 s the count stays 1, at 86,401 s it becomes 2.
        fresh.Record()->lastLoginTime = fresh.time.Unix() - c.since;
        fresh.SceneChange();
        fresh.Frames(5);
        EXPECT_EQ(fresh.facade->GetTriggerCount(ChallengeTrigger::Login, ChallengeType::Daily),
                  c.logins)
            << c.since << " s after the last login";
    }
}

TEST_F(Challenges, CountsAreSizesAndReachBothSetsAfterASecondInOneWrite) {
    Start();
    increases = 0;
    // A negative amount counts by its size, so -5 is expected to read as 5 below.
    rig.facade->IncreaseTrigger(ChallengeTrigger::Spend_Hard_Currency, -5);
    // None is dropped altogether: it must neither show a count nor leave an entry in the record.
    rig.facade->IncreaseTrigger(ChallengeTrigger::None, 7);
    rig.facade->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 1);
    rig.Frames(3);  // 0.75 s
    EXPECT_EQ(Count(ChallengeTrigger::Spend_Hard_Currency), 0);
    rig.facade->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 2);
    // The fourth quarter second completes the second and writes the whole batch, including the
    // increase made just before it. Destroy_Resources arrives as 1 + 2 = 3, and all the triggers
    // together raise a single event.
    rig.Frame();
    EXPECT_EQ(increases, 1);
    for (const ChallengeType type : {ChallengeType::Daily, ChallengeType::Weekly}) {
        EXPECT_EQ(Count(ChallengeTrigger::Spend_Hard_Currency, type), 5);
        EXPECT_EQ(Count(ChallengeTrigger::Destroy_Resources, type), 3);
        EXPECT_EQ(Count(ChallengeTrigger::None, type), 0);
    }
    // A count of 0 would also be read if an entry with 0 existed, so the record itself is checked
    // for the absence of the entry.
    EXPECT_EQ(rig.Record()->dailyChallenges->FindTrigger(ChallengeTrigger::None), nullptr);
}

TEST_F(Challenges, CountsStillBatchedAreWrittenByALocalSaveAndOnDisposal) {
    Start();
    rig.facade->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 2);
    // No frame runs between the increase and this event, so only the local save can have written
    // the 2. The same holds for the third count and the disposal below.
    rig.saves.localSave.Raise();
    EXPECT_EQ(Count(ChallengeTrigger::Destroy_Resources), 2);
    rig.facade->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 1);
    rig.facade->Dispose();
    EXPECT_EQ(Count(ChallengeTrigger::Destroy_Resources), 3);
}

// The refusals come in a fixed order: claimed, undefined, incomplete.
TEST_F(Challenges, AClaimIsRefusedInOrderAndSucceedsOnceForItsExperience) {
    Start();
    const auto record = rig.Record();
    // This id is both claimed and without a definition. Getting AlreadyClaimed for it proves that
    // the claimed check comes before the search for the definition.
    record->dailyChallenges->claimedChallenges.push_back("definition-removed-since");
    const Challenge removed("definition-removed-since", ChallengeType::Daily, rig.configs.service,
                            *rig.facade);
    const Challenge unknown("never-defined", ChallengeType::Daily, rig.configs.service,
                            *rig.facade);
    // The pointer leads into the facade's current list. It may be kept across increases and claims
    // here, but a scene change rebuilds the list, after which the challenge has to be found again.
    const Challenge* harvest = rig.Find(kHarvest, ChallengeType::Daily);
    ASSERT_NE(harvest, nullptr);
    EXPECT_EQ(rig.facade->ClaimChallenge(removed).result, ClaimResult::AlreadyClaimed);
    EXPECT_EQ(rig.facade->ClaimChallenge(unknown).result, ClaimResult::NoChallengeFound);
    // Four of the five required resources leave the challenge incomplete. The single one added
    // further down makes it claimable.
    rig.facade->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 4);
    rig.Frames(5);
    EXPECT_EQ(rig.facade->ClaimChallenge(*harvest).result, ClaimResult::NotComplete);
    rig.facade->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 1);
    rig.Frames(5);
    int claimedExperience = 0;
    rig.facade->OnChallengeClaimed().Subscribe(
        [&](const Challenge&, int experience) { claimedExperience = experience; });
    const ChallengeClaimResult claim = rig.facade->ClaimChallenge(*harvest);
    EXPECT_EQ(claim.result, ClaimResult::Success);
    EXPECT_EQ(claim.claimedReward, 20);
    EXPECT_EQ(claimedExperience, 20);
    EXPECT_EQ(record->dailyChallenges->collectedExperience, 20);
    // Experience goes to the set the claimed challenge belongs to, so the weekly set stays at 0
    // although it lists the same id.
    EXPECT_EQ(record->weeklyChallenges->collectedExperience, 0);
    // Comparing the whole vector also shows that the three refused claims before this one sent
    // nothing.
    EXPECT_EQ(rig.analytics.sent, std::vector<std::string>{"CHALLENGE_BREAK_RESOURCES Daily 20"});
    const ChallengeClaimResult again = rig.facade->ClaimChallenge(*harvest);
    EXPECT_EQ(again.result, ClaimResult::AlreadyClaimed);
    EXPECT_EQ(again.claimedReward, 0);
    EXPECT_EQ(record->dailyChallenges->collectedExperience, 20);
}

TEST_F(Challenges, BelowToolTwelveTheReplacementShowsAndIsWhatAClaimRecords) {
    // The level is set before Start, because the choice between the tool challenge and its
    // replacement shows in the list that the scene change builds.
    rig.SetToolLevel(11);
    Start();
    EXPECT_EQ(rig.Find(kToolChallenge, ChallengeType::Daily), nullptr);
    const Challenge* replacement = rig.Find(kToolReplacement, ChallengeType::Daily);
    ASSERT_NE(replacement, nullptr);
    rig.facade->IncreaseTrigger(ChallengeTrigger::Spend_Soft_Currency, 300);
    rig.Frames(5);
    EXPECT_EQ(rig.facade->ClaimChallenge(*replacement).result, ClaimResult::Success);
    const auto& daily = *rig.Record()->dailyChallenges;
    EXPECT_EQ(daily.claimedChallenges, std::vector<std::string>{kToolReplacement});
    EXPECT_NE(
        std::find(daily.currentChallenges.begin(), daily.currentChallenges.end(), kToolChallenge),
        daily.currentChallenges.end())
        << "the stored set keeps the replaced id";

    // At level 12 the rebuilt list shows the tool challenge again. It is unclaimed, because the
    // earlier claim was stored under the replacement's id and not under the id kept in the set.
    rig.SetToolLevel(12);
    rig.SceneChange();
    const Challenge* tool = rig.Find(kToolChallenge, ChallengeType::Daily);
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->IsClaimed());
    EXPECT_EQ(rig.Find(kToolReplacement, ChallengeType::Daily), nullptr);
}

TEST_F(Challenges, AStoredIdWithoutDefinitionIsLeftOutButKept) {
    Start();
    rig.Record()->dailyChallenges->currentChallenges.push_back("no-such-definition");
    // The clock has not moved, so this rebuilds the list from the stored set without making a new
    // one. The entry must survive that, since it is only skipped and not removed.
    rig.SceneChange();
    EXPECT_EQ(rig.Find("no-such-definition", ChallengeType::Daily), nullptr);
    EXPECT_EQ(rig.Record()->dailyChallenges->currentChallenges.back(), "no-such-definition");
}

TEST_F(Challenges, AnUnknownStoredTriggerIsKeptAndMatchesNothing) {
    Start();
    rig.Record()->dailyChallenges->triggers.push_back({static_cast<ChallengeTrigger>(99), 40});
    rig.facade->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 1);
    rig.Frames(5);
    const auto& triggers = rig.Record()->dailyChallenges->triggers;
    // The stored number and its count of 40 have to come through the write of a known trigger
    // unchanged.
    EXPECT_TRUE(std::any_of(triggers.begin(), triggers.end(), [](const GameTrigger& t) {
        return static_cast<int>(t.trigger) == 99 && t.count == 40;
    }));
    EXPECT_EQ(Count(ChallengeTrigger::Destroy_Resources), 1);
}

TEST_F(Challenges, ClaimableCountsWaitForTheListAndForExpeditions) {
    // Experience without a list: nothing counts, not even the reached slots.
    rig.Record()->dailyChallenges = ChallengesPackageV2::Create({}, 1, rig.time.Unix());
    // With 100 experience the rewards alone count as 5, yet the combined count stays 0 as long as
    // no scene change has built a list.
    rig.Record()->dailyChallenges->collectedExperience = 100;
    EXPECT_EQ(rig.facade->GetClaimableChallengesAndRewards(ChallengeType::Daily), 0);
    EXPECT_EQ(rig.facade->GetClaimableRewards(ChallengeType::Daily), 5);

    Start();
    // The package made by hand above holds no challenge ids, so a fresh daily set is made before
    // the chest challenge is looked up.
    rig.facade->ResetDailyChallenges(true, true);
    rig.facade->IncreaseTrigger(ChallengeTrigger::Open_World_Chests, 3);
    rig.Frames(5);
    const Challenge* chests = rig.Find(kChests, ChallengeType::Daily);
    ASSERT_NE(chests, nullptr);
    EXPECT_TRUE(chests->IsComplete());
    // Kept as a baseline, because other challenges or rewards may be claimable as well. Only the
    // step of one after the unlock belongs to the chest challenge, which was already complete
    // while locked.
    const int locked = rig.facade->GetClaimableChallengesAndRewards(ChallengeType::Daily);
    rig.unlocks.unlocked.insert(FeatureTypeId::Expeditions);
    EXPECT_EQ(rig.facade->GetClaimableChallengesAndRewards(ChallengeType::Daily), locked + 1);
}

TEST_F(Challenges, InTheTutorialZoneChallengesWaitForTheTutorialsEnd) {
    Start();
    rig.mapType.SetMapType(MapType::TutorialZone);
    EXPECT_FALSE(rig.facade->AreChallengesAvailable());
    // The objective is recorded under CampHub although the player's current map is TutorialZone:
    // the end of the tutorial is read from the hub's progress.
    rig.saves.LoadData<GameSaveDataV2>()->mapsData[MapType::CampHub].completedObjectives.push_back(
        ChallengesFacade::kTutorialCompletedObjectiveId);
    EXPECT_TRUE(rig.facade->AreChallengesAvailable());
    // The remote switch wins over everything else: with it off, neither the finished tutorial nor
    // the change to the hub map makes challenges available.
    rig.configs.remote.config.challengesBalance.enableChallenges = false;
    EXPECT_FALSE(rig.facade->AreChallengesAvailable());
    rig.mapType.SetMapType(MapType::CampHub);
    EXPECT_FALSE(rig.facade->AreChallengesAvailable());
}

// The last second before a boundary makes the next boundary's set once; the check after the
// boundary keeps it, with its claims, and counts no second login.
TEST_F(Challenges, TheSetOfTheLastSecondIsMadeOnceAndKeptAfterTheBoundary) {
    Start();
    const std::int64_t boundary = rig.time.Unix() + 15 * 3600;  // Tuesday 00:00
    // Guards the arithmetic of the test: 09:00 plus 15 hours is midnight, so the next daily
    // boundary must be exactly that far away.
    ASSERT_EQ(rig.facade->GetTimeUntilReset(ChallengeType::Daily).TotalSeconds(), 15 * 3600.0);
    resets = 0;
    rig.time.Set(boundary - 1);
    // Four frames add up to one second of ticks, while the clock stays at one second before
    // midnight. Exactly one reset is expected, even though several ticks see that same moment.
    rig.Frames(4);
    EXPECT_EQ(resets, 1);
    rig.facade->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 5);
    rig.Frames(5);
    const Challenge* harvest = rig.Find(kHarvest, ChallengeType::Daily);
    ASSERT_NE(harvest, nullptr);
    ASSERT_EQ(rig.facade->ClaimChallenge(*harvest).result, ClaimResult::Success);
    const std::int64_t lastLogin = rig.Record()->lastLoginTime;

    rig.time.Set(boundary + 10);
    rig.SceneChange();
    rig.Frames(5);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(rig.Record()->dailyChallenges->claimedChallenges, std::vector<std::string>{kHarvest});
    // The login from Monday 09:00 is only 15 hours and 10 seconds old here, less than the day a
    // new login needs. The new set therefore starts with a login count of 0.
    EXPECT_EQ(rig.Record()->lastLoginTime, lastLogin);
    EXPECT_EQ(Count(ChallengeTrigger::Login), 0) << "the new set's login waits a day";

    rig.time.Set(boundary + kDay + 10);
    rig.SceneChange();
    EXPECT_EQ(resets, 2) << "the next day replaces it as usual";
}

TEST_F(Challenges, ADefinitionWithANegativeRequirementIsCompleteAtOnce) {
    config_test::DataCopy data;
    data.Edit("configs/challenges/DailyHarvest.json", "\"dailyRequirement\": 5",
              "\"dailyRequirement\": -3");
    // The rig loads its configs while it is constructed, so the edit to the copied data has to
    // come first.
    ChallengesRig edited(data.Root());
    // The capture starts after the configs are loaded, so the expected warning has to come from
    // the scene change that makes the challenges.
    engine::LogCapture log;
    edited.SceneChange();
    const Challenge* harvest = edited.Find(kHarvest, ChallengeType::Daily);
    ASSERT_NE(harvest, nullptr);
    EXPECT_TRUE(harvest->IsComplete());
    // The requirement of -3 is raised to 0, which a trigger count of 0 already meets.
    EXPECT_EQ(harvest->GetData().requiredTriggersToComplete, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "negative requirement"));
}

}  // namespace
}  // namespace game::liveops_test
