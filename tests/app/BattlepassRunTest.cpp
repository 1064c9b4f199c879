/*
 * Plays the battle pass from a prepared record to a claimed reward and a bought tier, then starts
 * the game again to see that the result was kept. SeasonOfToday works out which season the run
 * will meet, using the runs' shifted clock and the shipped config. The test stores a pass for that
 * season, lets an input script do the tapping and compares the stored record after both runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/format/DateTime.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/InventorySaveData.h"
#include "support/HarvestRuns.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace battlepass_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// These paths must equal the ones the app prints for taps, since the test compares them with
// RunResult::taps.
constexpr const char* kHudButton = "UI/Dialogs/GameplayDialog/FeaturePanel/Battlepass";
constexpr const char* kFreeCell =
    "UI/Dialogs/BattlepassDialog/List/Content/BattlepassLevelWidget/Visual/Free";
constexpr const char* kPremiumButton = "UI/Dialogs/BattlepassDialog/PremiumButton";
constexpr const char* kBuyButton = "UI/Dialogs/BattlepassDialog/WendrikPass/Panel/BuyButton";

// The shipped year season in force today and its first level's Free holder.
struct TodaysSeason {
    std::string guid;
    std::string firstFreeGuid;
};

TodaysSeason SeasonOfToday() {
    const long long now = app_test::ShiftedNow();  // the runs' clock
    // Made zero-based so that the division by 30 gives the index directly.
    const int day = engine::DateTime::FromUnixSeconds(now).DayOfYear() - 1;
    // Seasons last 30 days, except that the twelfth takes the rest of the year. Zero-based day 29
    // gives index 0 and day 30 gives 1; day 364 would give 12, past the last index, so everything
    // from 330 on is 11.
    const int index = day >= 330 ? 11 : day / 30;
    std::ifstream file(ASHCAMP_SOURCE_DIR "/data/configs/BattlepassConfig.json");
    const nlohmann::json config = nlohmann::json::parse(file);
    // at() throws on an absent key or index, so a config of another shape stops the test here.
    const nlohmann::json& season = config.at("yearSeasons").at(index);
    return {season.at("guid").get<std::string>(),
            season.at("levels").at(0).at("rewards").at(0).at("guid").get<std::string>()};
}

// A camp player whose pass already holds 30 experience of today's season claims the day's
// login (20): the pass reaches its first level, the HUD button opens it, the Free cell of that
// level pays and the Premium tier is bought through the store; a reboot keeps all of it.
TEST(BattlepassRun, TheFirstLevelPaysAndABoughtPremiumTierSurvivesAReboot) {
    const TodaysSeason season = SeasonOfToday();
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());
    game::BattlepassData pass;
    // The season must be the one the run finds in force, because the test expects the stored
    // experience to be added to.
    pass.currentSeasonGuid = season.guid;
    pass.collectedExperience = 30;
    pass.activeBattlepasses = {"Free"};
    save.StoreRecord(pass);

    const RunResult played =
        RunAshcamp(save, 1100, {}, ASHCAMP_SOURCE_DIR "/tests/app/scripts/Battlepass.input");

    ASSERT_EQ(played.exitCode, 0) << played.log;
    // The challenge taps come first because the daily login has to be claimed before the pass
    // reaches its first level.
    EXPECT_THAT(played.taps,
                ElementsAre("UI/Dialogs/GameplayDialog/FeaturePanel/Challenges",
                            "UI/Dialogs/DailyChallengeDialog/List/Content/ChallengeBar",
                            "UI/Dialogs/DailyChallengeDialog/CloseButton", kHudButton, kFreeCell,
                            kPremiumButton, kBuyButton, "UI/Dialogs/BattlepassDialog/CloseButton"))
        << played.log;
    EXPECT_THAT(played.fight, Contains("dialog: BattlepassDialog opened")) << played.log;
    EXPECT_THAT(played.log, HasSubstr("Recording purchase com.dunmarrow.game.battlepass"))
        << "the tier is granted by the store's validated purchase";
    const auto record = save.StoredRecord<game::BattlepassData>();
    EXPECT_EQ(record.currentSeasonGuid, season.guid);
    // 30 stored plus 20 from the daily login.
    EXPECT_EQ(record.collectedExperience, 50) << played.log;
    EXPECT_THAT(record.claimedRewards, ElementsAre(season.firstFreeGuid)) << played.log;
    EXPECT_THAT(record.activeBattlepasses, ElementsAre("Free", "Premium")) << played.log;

    // No script this time, so nothing is tapped. Experience still at 50 and a single claimed
    // reward show that the reboot neither pays again nor loses anything.
    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::BattlepassData>();
    EXPECT_EQ(kept.currentSeasonGuid, season.guid);
    EXPECT_EQ(kept.collectedExperience, 50);
    EXPECT_THAT(kept.claimedRewards, ElementsAre(season.firstFreeGuid));
    EXPECT_THAT(kept.activeBattlepasses, ElementsAre("Free", "Premium"));
}

}  // namespace battlepass_run
