/*
 * Checks how the progress service turns elapsed time and saved data into scores, boxes and places.
 * A rig joins a race, the bots' fractions and the player's score are set in its record, and the
 * clock is moved to the moment of interest. Duration and goal are often forced to round numbers so
 * that the results can be worked out by hand. Places depend on earlier calls as well, since one
 * reached at the goal is kept.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "liveops/race/RaceEventParticipantNames.h"
#include "tests/liveops/race/RaceRig.h"

namespace game::race_test {
namespace {

using Type = RaceEventParticipantTypeId;
using Place = RaceEventPlaceTypeId;

// A bot's score is goal x fraction x elapsed / duration, with elapsed capped at the duration. With
// 10,000, 1.2 and 14,400 s, half the race gives 6,000 and the end 12,000: the goal does not cap
// the score, and 40,000 s adds nothing more.
TEST(RaceEventProgress, ABotGathersLinearlyUntilTheRaceEndsThenStays) {
    RaceRig rig;
    rig.Join();
    rig.SetFraction(Type::FastBot, 1.2F);
    const struct {
        double elapsed;
        int expected;
    } cases[] = {{0, 0}, {7200, 6000}, {12'000, 10'000}, {14'400, 12'000}, {40'000, 12'000}};
    const auto joined = rig.Now();
    for (const auto& c : cases) {
        // Back to the moment of joining, so each elapsed value counts from there and not from the
        // previous case.
        rig.At(joined);
        rig.After(c.elapsed);
        EXPECT_EQ(rig.progress->GetProgress(Type::FastBot), c.expected) << c.elapsed << " s";
    }
}

// The value goes through float with the shared +0.001 bias before rounding half to even.
TEST(RaceEventProgress, BotScoresRoundWithTheSharedBias) {
    // At 1000 s the raw score is 5 x 0.5 = 2.5; the bias makes it 2.501, which rounds to 3, where
    // half to even alone would give 2. At 600 s, 1.5 becomes 1.501 and gives 2. At 999.6 s the raw
    // 2.499 must still give 2.
    const struct {
        double elapsed;  // of a 1000 s race, goal 5, fraction 0.5
        int expected;
    } cases[] = {{1000, 3}, {999.6, 2}, {999.2, 2}, {600, 2}, {400, 1}};
    for (const auto& c : cases) {
        RaceRig rig;
        rig.time->ForceSetEventDuration(1000);
        rig.progress->ForceSetEventMaxResources(5);
        rig.Join();
        rig.SetFraction(Type::SlowBot, 0.5F);
        rig.After(c.elapsed);
        EXPECT_EQ(rig.progress->CalculateBotProgress(Type::SlowBot), c.expected) << c.elapsed;
    }
}

// With a goal of 10,000 a box stands for 1,000: 1,999 gives one and 2,000 gives two. A single
// resource already earns the first box, 25,000 stays at ten, and zero or a negative score gives
// none.
TEST(RaceEventProgress, OneBoxPerFullTenthOfTheGoalAtLeastOneAtMostTen) {
    RaceRig rig;
    const std::pair<int, int> cases[] = {{0, 0},       {1, 1},    {999, 1},  {1000, 1},
                                         {1999, 1},    {2000, 2}, {9999, 9}, {10'000, 10},
                                         {25'000, 10}, {-5, 0}};
    for (const auto& [progress, boxes] : cases) {
        EXPECT_EQ(rig.progress->CalculateBoxAmount(progress), boxes) << progress;
    }
    rig.progress->ForceSetEventMaxResources(0);
    EXPECT_EQ(rig.progress->CalculateBoxAmount(50), 1) << "a goal of 0 divides nothing";
}

// Bots' scores at half of a 10000 s race with goal 10000: 5000 x fraction.
struct PlaceCase {
    const char* name;
    int player;
    float defaultBot, slowBot, fastBot;
    Place expected[4];  // player, default, slow, fast
};

TEST(RaceEventProgress, PlacesRankByScoreAndFixAtTheGoal) {
    // In the first case the scores are 500, 500, 200 and 700, so the fast bot leads and the player
    // stays ahead of the default bot it ties with. In the second the fast bot has 12,000 against
    // the player's 10,000, yet the player is First: once both have reached the goal, the higher
    // score does not decide.
    const PlaceCase cases[] = {
        {"by score, ties keep the list order",
         500,
         0.1F,
         0.04F,
         0.14F,
         {Place::Second, Place::Third, Place::Fourth, Place::First}},
        {"player and fast bot both at the goal",
         10'000,
         0.1F,
         0.04F,
         2.4F,
         {Place::First, Place::Third, Place::Fourth, Place::Second}},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case, since a place fixed at the goal in one would carry over into
        // the next.
        RaceRig rig;
        rig.time->ForceSetEventDuration(10'000);
        rig.Join();
        rig.SetFraction(Type::DefaultBot, c.defaultBot);
        rig.SetFraction(Type::SlowBot, c.slowBot);
        rig.SetFraction(Type::FastBot, c.fastBot);
        rig.Record().playerCollectedResources = c.player;
        rig.After(5000);
        // The same order as the expected array, which is read by the same index.
        const Type order[] = {Type::Player, Type::DefaultBot, Type::SlowBot, Type::FastBot};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rig.progress->GetPlace(order[i]), c.expected[i])
                << c.name << ": " << EnumText(order[i]);
        }
    }
}

TEST(RaceEventProgress, APlaceFixedAtTheGoalStaysWhileOthersRankBelowIt) {
    RaceRig rig;
    rig.time->ForceSetEventDuration(10'000);
    rig.Join();
    rig.SetFraction(Type::FastBot, 2.0F);
    rig.After(5000);
    // At 5,000 s the bot has exactly 10,000 and takes First while the player is still at 0. This
    // has to be asked before the player's score is raised: with both at the goal from the outset,
    // the player would come first.
    ASSERT_EQ(rig.progress->GetPlace(Type::FastBot), Place::First);
    rig.Record().playerCollectedResources = 9000;
    EXPECT_EQ(rig.progress->GetPlace(Type::Player), Place::Second) << "highest of the rest";
    rig.Record().playerCollectedResources = 50'000;
    EXPECT_EQ(rig.progress->GetPlace(Type::Player), Place::Second) << "at the goal, after the bot";
    EXPECT_EQ(rig.progress->GetPlace(Type::FastBot), Place::First);
}

// The rig has not joined or prepared anything, so there are no participants to find. Lookups then
// log the type and return a neutral value, Unknown, 0 or an empty name, instead of failing.
TEST(RaceEventProgress, AMissingParticipantIsUnknownAndLogged) {
    RaceRig rig;
    engine::LogCapture log;
    EXPECT_EQ(rig.progress->GetPlace(Type::FastBot), Place::Unknown);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Participant FastBot not found"));
    EXPECT_EQ(rig.saves->GetLastSeenProgress(Type::SlowBot), 0);
    EXPECT_EQ(rig.saves->GetParticipantName(Type::Unknown), "");
    EXPECT_TRUE(log.Contains("Participant data with type SlowBot not found"));
    EXPECT_TRUE(log.Contains("Participant data with type Unknown not found"));
    EXPECT_EQ(rig.progress->GetPlace(Type::Unknown), Place::Unknown);
}

}  // namespace
}  // namespace game::race_test
