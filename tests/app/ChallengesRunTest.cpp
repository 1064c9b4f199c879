#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "support/HarvestRuns.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace challenges_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;

constexpr const char* kLogin = "3f0c2a57-8e1b-4d52-9a34-6b1d2e7c9f01";
constexpr const char* kButton = "UI/Dialogs/GameplayDialog/FeaturePanel/Challenges";
constexpr const char* kBar = "UI/Dialogs/DailyChallengeDialog/List/Content/ChallengeBar";
constexpr const char* kSlot =
    "UI/Dialogs/DailyChallengeDialog/Track/ChallengesProgress/Slots/ChallengeRewardWidget";
constexpr const char* kClose = "UI/Dialogs/DailyChallengeDialog/CloseButton";
constexpr const char* kMapButton =
    "UI/Dialogs/GameplayDialog/TravelButtonHolder/TravelPanel/Expeditions/MapButton";

int Count(const game::ChallengesPackageV2& set, game::ChallengeTrigger trigger) {
    const game::GameTrigger* found = set.FindTrigger(trigger);
    return found != nullptr ? found->count : 0;
}

// A camp player breaks a wood pile, opens the challenges from the HUD, claims the day's login
// and the first slot of the track it reaches; the claim, the experience, the slot and the coins
// it paid survive a restart.
TEST(ChallengesRun, AClaimedDailyChallengeAndItsSlotSurviveARestart) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());

    // The HUD's experience flight over the challenge screen, whose HUD is hidden, ends at once
    // (no error line); the track fills on real time.
    const RunResult played =
        RunAshcamp(save, 900, {}, ASHCAMP_SOURCE_DIR "/tests/app/scripts/Challenges.input");

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_THAT(played.taps, ElementsAre(kButton, kBar, kSlot, kClose)) << played.log;
    EXPECT_THAT(played.fight, Contains("dialog: DailyChallengeDialog opened")) << played.log;
    const auto record = save.StoredRecord<game::ChallengesSaveDataV2>();
    ASSERT_TRUE(record.dailyChallenges && record.weeklyChallenges) << played.log;
    const game::ChallengesPackageV2& daily = *record.dailyChallenges;
    EXPECT_THAT(daily.claimedChallenges, ElementsAre(kLogin)) << played.log;
    EXPECT_EQ(daily.collectedExperience, 20);
    EXPECT_THAT(daily.claimedRewardIndexes, ElementsAre(0)) << played.log;
    EXPECT_EQ(Count(daily, game::ChallengeTrigger::Login), 1);
    EXPECT_GE(Count(daily, game::ChallengeTrigger::Destroy_Resources), 1);
    EXPECT_GE(Count(*record.weeklyChallenges, game::ChallengeTrigger::Destroy_Resources), 1);
    EXPECT_TRUE(record.weeklyChallenges->claimedChallenges.empty());
    // All four stages are open in the shipped data: the charms table pays the first slot.
    const int coins =
        app_test::Held(save.StoredRecord<game::InventorySaveData>(), "currency_coins");
    EXPECT_GE(coins, 400) << played.log;

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::ChallengesSaveDataV2>();
    ASSERT_TRUE(kept.dailyChallenges);
    if (kept.dailyChallenges->createdTimeUnix != daily.createdTimeUnix) {
        GTEST_SKIP() << "the day turned over between the two runs";
    }
    EXPECT_THAT(kept.dailyChallenges->claimedChallenges, ElementsAre(kLogin));
    EXPECT_EQ(kept.dailyChallenges->collectedExperience, 20);
    EXPECT_THAT(kept.dailyChallenges->claimedRewardIndexes, ElementsAre(0));
    EXPECT_EQ(Count(*kept.dailyChallenges, game::ChallengeTrigger::Login), 1)
        << "a restart the same day is no new login";
    EXPECT_EQ(app_test::Held(save.StoredRecord<game::InventorySaveData>(), "currency_coins"),
              coins);
}

// Before the garage door the expeditions are locked: the map button forces the unlock dialog
// listing the door, and once it is closed the button's press opens it again.
TEST(ChallengesRun, AFreshCampsMapButtonTellsWhatOpensTheExpeditions) {
    SaveFolder save;
    save.StoreRecord(app_test::HubPlayer());

    const RunResult played =
        RunAshcamp(save, 320, {}, ASHCAMP_SOURCE_DIR "/tests/app/scripts/LockedMap.input");

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_THAT(played.taps, ElementsAre("UI/Dialogs/FeatureUnlockDialog/CloseButton", kMapButton))
        << played.log;
    EXPECT_THAT(played.fight, Contains("dialog: FeatureUnlockDialog opened").Times(2))
        << played.log;
    EXPECT_THAT(played.fight, ::testing::Not(Contains("dialog: ExpeditionMapDialog opened")))
        << played.log;
}

}  // namespace challenges_run
