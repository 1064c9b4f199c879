/*
 * Drives races through the facade of a RaceRig and checks what ends up in the save record, the
 * analytics lists and the recorded grants. A test moves the rig's clock by hand, then ticks the
 * time service to settle the join window, or the facade to advance a running race. Joining needs
 * that order: a tick, a prepared list of participants, then the join itself. A restart of the game
 * is played by copying the record into a second rig set to the same moment. The last tests skip
 * the facade and call the participants factory and the bot name table directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "liveops/race/RaceEventBotNames.h"
#include "tests/liveops/race/RaceRig.h"

namespace game::race_test {
namespace {

using Type = RaceEventParticipantTypeId;

// The two refusals need separate set-ups. First the list is prepared but the time service has not
// ticked, so the event counts as inactive although the clock stands an hour into the window. Then
// the tick opens the window and the list is taken away, which leaves the missing preparation as
// the reason.
TEST(RaceEventJoin, RefusedOutsideTheWindowOrUnprepared) {
    RaceRig rig;
    engine::LogCapture log;
    rig.facade->PrepareForJoin();
    rig.facade->JoinEvent();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't join inactive event"))
        << "the window is undecided before a tick";
    rig.time->Tick();
    // An empty optional is what marks the record as unprepared; a claimed race leaves a list that
    // is present but empty instead.
    rig.Record().raceEventParticipantsData.reset();
    rig.facade->JoinEvent();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't join event, prepare for join first"));
    EXPECT_FALSE(rig.Record().isPlayerJoined);
    EXPECT_TRUE(rig.analytics.joined.empty());
}

// The rig's clock starts 3,600 s into the iteration, so joinTime and joinedIterationStartTime must
// differ: the first is the current second, the second the start of the window. The reported times
// count from that start too: joining closes after 86,400 s and the next iteration begins after
// 259,200 s.
TEST(RaceEventJoin, JoiningRecordsTheIterationAndReportsIt) {
    RaceRig rig;
    rig.tool.level = 19;
    rig.time->Tick();
    ASSERT_TRUE(rig.facade->CanJoin());
    rig.Join();
    EXPECT_TRUE(rig.Record().isPlayerJoined);
    EXPECT_EQ(rig.Record().joinTime, rig.Now());
    EXPECT_EQ(rig.Record().joinedIterationStartTime, RaceRig::kStamp);
    ASSERT_EQ(rig.analytics.joined.size(), 1U);
    EXPECT_EQ(rig.analytics.joined[0].IterationStart, RaceRig::kStamp);
    EXPECT_EQ(rig.analytics.joined[0].JoinClosed, RaceRig::kStamp + 86'400);
    EXPECT_EQ(rig.analytics.joined[0].NextIteration, RaceRig::kStamp + 259'200);
    EXPECT_EQ(rig.analytics.joined[0].ToolLevel, 19);
    EXPECT_FALSE(rig.facade->CanJoin());
}

TEST(RaceEventJoin, OneJoinPerWindowEvenAfterTheFlagsWereCleared) {
    RaceRig rig;
    rig.At(RaceRig::kStamp + 10);
    rig.Join();
    // Clearing both flags makes the record look as if no race had been joined or claimed. The rest
    // of the record stays, joinedIterationStartTime included, and the window, now 3,610 s old, is
    // still open, so the refusal has to come from the remembered join.
    rig.Record().isPlayerJoined = false;
    rig.Record().isRewardsClaimed = false;
    rig.After(3600);
    rig.time->Tick();
    EXPECT_FALSE(rig.facade->CanJoin());
    rig.At(RaceRig::kStamp + 259'200 + 10);
    rig.time->Tick();
    EXPECT_TRUE(rig.facade->CanJoin()) << "the next iteration's window";
    // Without the completed unlock objective CanJoin is false even though the window has just been
    // shown to be open.
    rig.objectives.done.clear();
    EXPECT_FALSE(rig.facade->CanJoin()) << "locked";
}

// The limit is 3 here: a count of 2 still shows the tutorial and a count of 3 does not. The loop
// leaves the count at 4, and the increase to 5 shows that counting goes on past the limit.
TEST(RaceEventJoin, TheTutorialShowsWhileSeenFewerTimesThanTheLimit) {
    RaceRig rig;
    for (const auto& [seen, available] : {std::pair{0, true}, {2, true}, {3, false}, {4, false}}) {
        rig.Record().tutorialSeenCount = seen;
        EXPECT_EQ(rig.facade->IsTutorialAvailable(), available) << seen;
    }
    rig.facade->IncreaseTutorialSeenCount();
    EXPECT_EQ(rig.Record().tutorialSeenCount, 5);
}

TEST(RaceEventRun, FinishedIsRaisedOncePerRace) {
    RaceRig rig;
    rig.Join();
    int finished = 0;
    // Declared after the rig and the counter, so it is destroyed before them and the callback
    // cannot outlive the variable it refers to.
    engine::ScopedSubscription onFinished(rig.facade->OnFinished(), [&finished] { ++finished; });
    rig.After(14'399.5);
    rig.facade->Tick();
    EXPECT_EQ(finished, 0) << "a second left";
    rig.After(0.5);
    // The race lasts 14,400 s, and these frames run from that moment to 0.76 s past it. For this
    // whole second the time left reads 0 while IsJoinedEventOver is still false, so many ticks see
    // the same state and the event must still be raised a single time.
    for (int frame = 0; frame < 20; ++frame) {
        rig.facade->Tick();
        rig.After(0.04);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(rig.Tracker().tracking) << "the player's gains stop counting";
    rig.After(1);
    rig.facade->Tick();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(rig.time->IsJoinedEventOver());
}

// Gains pass through the tracker, which drops them while tracking is off or when the strategy
// rejects their source; the facade's tick then moves them into the record. The total goes 40,
// stays at 40, then reaches 45, and the second tick in a row shows that a gain already added is
// not added again.
TEST(RaceEventRun, ThePlayerCountsOnlineRaceGainsAndKeepsTheSavedScore) {
    RaceRig rig;
    rig.Join();
    rig.Tracker().Gain("Wood", 40, "harvesting");
    rig.facade->Tick();
    rig.clock.hasConnection = false;
    // The flag is set before the raise, so a listener that reads the clock when called sees the
    // new state.
    rig.clock.connectionRefresh.Raise();
    rig.Tracker().Gain("Wood", 500, "harvesting");
    rig.clock.hasConnection = true;
    rig.Tracker().Gain("Metal", 7, "shop");
    rig.facade->Tick();
    EXPECT_EQ(rig.Record().playerCollectedResources, 40) << "offline and shop gains do not count";
    rig.clock.connectionRefresh.Raise();
    rig.Tracker().Gain("Metal", 5, "expedition_bonus_multiplier");
    rig.facade->Tick();
    rig.facade->Tick();
    EXPECT_EQ(rig.Record().playerCollectedResources, 45);

    // A new run of the game over the same record: the score stays and new gains add to it.
    const RaceEventData saved = rig.Record();
    RaceRig restarted;
    restarted.At(rig.Now());
    restarted.Record() = saved;
    // This rig never joins, so Initialize has to pick up the running race. It comes after the
    // clock and the record are set because both tell it that a race is under way; the 10 gained
    // afterwards add to the saved 45.
    restarted.player->Initialize();
    restarted.Tracker().Gain("Wood", 10, "debug");
    restarted.facade->Tick();
    EXPECT_EQ(restarted.Record().playerCollectedResources, 55);
}

TEST(RaceEventClaim, ThePlacesRewardsAreGrantedAndTheRaceClosed) {
    RaceRig rig;
    rig.Join();
    // The goal is 10,000, so the player is placed First whatever fractions the bots drew, even
    // when the fast bot has passed the goal as well.
    rig.Record().playerCollectedResources = 10'000;
    // One second past the 14,400 s length, the first whole second at which the race counts as
    // over.
    rig.After(14'401);
    int claimed = 0;
    engine::ScopedSubscription onClaimed(rig.facade->OnRewardClaimed(), [&claimed] { ++claimed; });
    ASSERT_TRUE(rig.facade->IsRewardNotClaimed());
    rig.facade->ClaimReward();
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(rig.rewards.grants.empty());
    // PackRewards writes a grant as amount, key and source in brackets, so this checks that the
    // race named itself as the source of each pack.
    for (const auto& grant : rig.rewards.grants) {
        EXPECT_NE(grant.find("(race_event)"), std::string::npos) << grant;
    }
    EXPECT_TRUE(rig.Record().isRewardsClaimed);
    ASSERT_TRUE(rig.Record().raceEventParticipantsData.has_value());
    EXPECT_TRUE(rig.Record().raceEventParticipantsData->empty());
    EXPECT_FALSE(rig.facade->IsRewardNotClaimed());
    ASSERT_EQ(rig.analytics.finished.size(), 1U);
    EXPECT_EQ(rig.analytics.finished[0].UserPlace, 1);
    EXPECT_EQ(rig.analytics.finished[0].UserTotalResources, 10'000);
    // The clock is 18,001 s into the iteration, well inside the 86,400 s window, so it is the race
    // already joined that blocks a new one.
    EXPECT_FALSE(rig.facade->CanJoin());
}

TEST(RaceEventClaim, WithoutAPlaceConfigurationNothingIsClaimed) {
    config_test::DataCopy data;
    // The edit has to come before the rig is built, because the rig's constructor loads the
    // configuration. With its typeId changed, no entry answers for First, the place that a score
    // of 10,000 earns.
    data.Edit("configs/raceplaces/RacePlaceFirst.json", "\"typeId\": 1", "\"typeId\": 0");
    RaceRig rig(data.Root());
    rig.Join();
    rig.Record().playerCollectedResources = 10'000;
    rig.After(14'401);
    engine::LogCapture log;
    rig.facade->ClaimReward();
    EXPECT_TRUE(log.Contains("RaceEventPlaceRewardConfig for id First was not found"));
    EXPECT_TRUE(rig.rewards.grants.empty());
    EXPECT_TRUE(rig.facade->IsRewardNotClaimed());
    // The player and three bots are still there: a failed claim leaves the record as it was, so
    // the reward remains open.
    EXPECT_EQ(rig.Record().raceEventParticipantsData->size(), 4U);
}

// The start-up clean-up frees a claimed race once its iteration has passed.
TEST(RaceEventClaim, AClaimedRaceIsClearedAtStartOnlyAfterItsIteration) {
    // Both sides of the edge: at exactly 259,200 s the next iteration starts but the old race is
    // kept, and one second later it is cleared.
    for (const auto& [later, cleared] : {std::pair{259'200.0, false}, {259'201.0, true}}) {
        RaceRig rig;
        rig.At(RaceRig::kStamp);
        rig.Join();
        rig.After(14'401);
        rig.facade->ClaimReward();
        // Takes off the 14,401 s already spent, so the clock ends at the stamp plus the value of
        // later.
        rig.After(later - 14'401);
        RaceRig restarted;
        restarted.At(rig.Now());
        restarted.Record() = rig.Record();
        int initialized = 0;
        engine::ScopedSubscription onInit(restarted.facade->OnInitialized(),
                                          [&initialized] { ++initialized; });
        restarted.facade->InitializeAsync();
        // The second call must not announce initialization again.
        restarted.facade->InitializeAsync();
        EXPECT_EQ(initialized, 1);
        EXPECT_EQ(restarted.Record().isPlayerJoined, !cleared) << later;
        EXPECT_EQ(restarted.Record().isRewardsClaimed, !cleared) << later;
    }
}

TEST(RaceEventParticipants, ThePlayerFirstThenOneBotOfEachClass) {
    RaceRig rig;
    // The bots' values are drawn anew for each list, so twenty lists give a value outside its
    // range more chances to show up.
    for (int draw = 0; draw < 20; ++draw) {
        const auto list = rig.factory->CreateParticipants(3);
        ASSERT_EQ(list.size(), 4U);
        EXPECT_EQ(list[0].typeId, Type::Player);
        EXPECT_EQ(list[0].name, "You");
        EXPECT_EQ(list[0].gatherPercentPerEvent, 0.0F);
        EXPECT_FALSE(list[0].botEquipmentData.has_value());
        std::set<Type> bots;
        for (std::size_t i = 1; i < list.size(); ++i) {
            const auto& bot = list[i];
            bots.insert(bot.typeId);
            // The bounds are fractions of the goal gathered over a full race: with a goal of
            // 10,000, a fast bot at 1.2 ends on 12,000. Whatever is neither fast nor default is
            // held to the slow range, and the set comparison after the loop makes sure that it
            // really was the slow bot.
            const auto [low, high] = bot.typeId == Type::FastBot      ? std::pair{0.8F, 1.2F}
                                     : bot.typeId == Type::DefaultBot ? std::pair{0.4F, 0.8F}
                                                                      : std::pair{0.1F, 0.4F};
            EXPECT_GE(bot.gatherPercentPerEvent, low);
            EXPECT_LE(bot.gatherPercentPerEvent, high);
            ASSERT_TRUE(bot.botEquipmentData.has_value());
            EXPECT_GE(bot.botEquipmentData->toolLevel, 18);
            EXPECT_NE(bot.botEquipmentData->equippedSkinId, SkinTypeId::Unknown);
            EXPECT_FALSE(bot.name.value_or("").empty());
        }
        EXPECT_EQ(bots, (std::set<Type>{Type::DefaultBot, Type::SlowBot, Type::FastBot}));
    }
}

// There is one bot for each of the three classes, so a request for four logs an error and returns
// three rather than repeating a class.
TEST(RaceEventParticipants, MoreBotsThanClassesStopAtThree) {
    RaceRig rig;
    engine::LogCapture log;
    EXPECT_EQ(rig.factory->CreateBots(4).size(), 3U);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Not enough bot data classes to create 4 bots"));
}

TEST(RaceEventParticipants, TheNameTableHoldsShortAlphanumericHandles) {
    const auto& table = RaceEventBotNames::Table();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(RaceEventBotNames::kCount));
    // A set drops repeats, so a name entered twice would bring its size below that of the table.
    EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), 468U);
    for (const auto& name : table) {
        EXPECT_TRUE(name.size() >= 3 && name.size() <= 20) << name;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may hold.
        EXPECT_TRUE(std::ranges::all_of(name, [](char c) {
            return std::isalnum(static_cast<unsigned char>(c));
        })) << name;
    }
}

}  // namespace
}  // namespace game::race_test
