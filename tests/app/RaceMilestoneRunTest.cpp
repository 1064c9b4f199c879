/*
 * Plays one save through three headless runs and checks the stored records after each. The first
 * joins the race and gathers for it, the second starts with the clock moved beyond the race's end
 * and claims, and the third plays no script and only confirms the claim is still there. State
 * passes from run to run through the save folder, so the order matters: the test raises the stored
 * score between the first two runs, and later expectations build on what earlier runs wrote.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/device/FileLocalNotifications.h"
#include "flow/composition/PlatformHost.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/EventsSaveData.h"
#include "support/HarvestRuns.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace race_milestone_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Keeps just the names, in the order the events are listed, so the checks don't depend on what
// else an event carries.
std::vector<std::string> ReceivedNames(const SaveFolder& save) {
    std::vector<std::string> names;
    for (const auto& stored : app_test::ReceivedEvents(save)) {
        names.push_back(stored.name);
    }
    return names;
}

// One headless game reaches the challenges, the battle pass and the race: the first run joins
// from the HUD and harvests, leaving the race's end as the reminder; the second, with the
// server's clock past the race, claims the place; a reboot keeps the claim.
TEST(RaceMilestoneRun, JoinHarvestAndClaimThePlaceAcrossRuns) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());
    app_test::StoreMakerGameConfig(
        save, [](nlohmann::json& config) { config["raceEventStartTimeStamp"] = 0; });

    const RunResult joined =
        RunAshcamp(save, 1800, {}, ASHCAMP_SOURCE_DIR "/tests/app/scripts/RaceMilestone.input");

    ASSERT_EQ(joined.exitCode, 0) << joined.log;
    EXPECT_THAT(joined.taps, Contains("UI/Dialogs/RaceEventJoinDialog/Join")) << joined.log;
    const auto race = save.StoredRecord<game::EventsSaveData>().raceEventData;
    EXPECT_TRUE(race.isPlayerJoined) << joined.log;
    ASSERT_TRUE(race.raceEventParticipantsData.has_value());
    EXPECT_EQ(race.raceEventParticipantsData->size(), 4U);
    EXPECT_GT(race.playerCollectedResources, 0) << "pile A's wood counted";
    EXPECT_EQ(race.tutorialSeenCount, 1);
    EXPECT_EQ(save.StoredRecord<game::BattlepassData>().collectedExperience, 20)
        << "the claimed challenge's experience";
    const auto reminders = engine::FileLocalNotifications::ReadFile(
        save.Path() / game::PlatformHost::kNotificationsFile);
    std::vector<std::string> titles;
    std::vector<std::int64_t> raceEnds;
    // All titles are collected so that an unwanted reminder can be ruled out too; fire times are
    // kept for the race's end alone.
    for (const auto& reminder : reminders) {
        titles.push_back(reminder.notification.title);
        if (reminder.notification.title == "The race is over") {
            raceEnds.push_back(reminder.notification.fireTimeUnix);
        }
    }
    EXPECT_THAT(titles, Contains("Storage full")) << "the camp's producers, beside the race";
    EXPECT_THAT(titles, Not(Contains("A new race starts"))) << "joined: the end, not a start";
    // Has to be an ASSERT, because the next statement indexes raceEnds[0]. Exactly one entry also
    // rules out the same reminder being stored twice.
    ASSERT_EQ(raceEnds.size(), 1U) << joined.log;
    // Measured against the real clock once the run is over, so the time the run itself took
    // shortens it. The expected 240 * 60 is 14,400 seconds; with 300 allowed either way, 14,100 to
    // 14,700 passes.
    const auto ahead = raceEnds[0] - std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
    EXPECT_NEAR(static_cast<double>(ahead), 240 * 60, 300) << "the race's end";

    // A strong gatherer: first place, so the race offer follows the reward dialog.
    auto events = save.StoredRecord<game::EventsSaveData>();
    // Only the score changes in the record just read, so the join and the participants written by
    // the first run are still there to claim with.
    events.raceEventData.playerCollectedResources = 10'000;
    save.StoreRecord(events);

    // 14,400 + 600 puts the clock 15,000 seconds ahead, ten minutes past the expected end, which
    // is more than the 300 seconds tolerated for the reminder.
    const RunResult claimed =
        RunAshcamp(save, 600, {}, ASHCAMP_SOURCE_DIR "/tests/app/scripts/RaceMilestoneClaim.input",
                   {}, 14'400 + 600);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    const auto rewardShown =
        std::find(claimed.fight.begin(), claimed.fight.end(), "dialog: RewardDialog opened");
    ASSERT_NE(rewardShown, claimed.fight.end()) << claimed.log;
    // The search starts at the reward dialog, not at the beginning, so an offer that opened only
    // before the reward would fail here.
    EXPECT_NE(std::find(rewardShown, claimed.fight.end(), "dialog: RaceEventOfferDialog opened"),
              claimed.fight.end())
        << "the race offer follows the reward dialog\n"
        << claimed.log;
    EXPECT_THAT(claimed.taps, Contains("UI/Dialogs/RaceEventOfferDialog/Holder/Close"))
        << claimed.log;
    EXPECT_THAT(claimed.taps, Contains("UI/Dialogs/RaceEventDialog/Finish/Claim")) << claimed.log;
    const auto after = save.StoredRecord<game::EventsSaveData>().raceEventData;
    EXPECT_TRUE(after.isRewardsClaimed) << claimed.log;
    EXPECT_TRUE(after.raceEventParticipantsData->empty());
    const auto names = ReceivedNames(save);
    EXPECT_THAT(names, Contains("mission_completed"));
    EXPECT_THAT(names, Contains("race_joined"));
    EXPECT_THAT(names, Contains("race_finished"));

    // Uses the same offset as the claiming run; without it the clock would fall back to before the
    // race's end.
    const RunResult again = RunAshcamp(save, 200, {}, {}, {}, 14'400 + 600);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::EventsSaveData>().raceEventData;
    EXPECT_TRUE(kept.isRewardsClaimed);
    EXPECT_TRUE(kept.raceEventParticipantsData->empty());
}

}  // namespace race_milestone_run
