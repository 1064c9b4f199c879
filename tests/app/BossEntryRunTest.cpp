#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace {

using app_test::BossKills;
using app_test::CompletedLevels;
using app_test::FirstLineFrom;
using app_test::Held;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using app_test::StoreMakerGameConfig;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kFrames = 3900;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/BossEntry.input";

// Past the garage door, the first zone's three levels done, and the first boss's fighter.
void StoreBossPlayer(const SaveFolder& save) {
    save.StoreRecord(PastGaragePlayer());
    save.StoreRecord(CompletedLevels({{game::ExpeditionZoneName::VacationDistrict, 3}}));
    save.StoreRecord(app_test::FirstBossFighterInventory());
}

// The local server's configuration document with every boss's limited reward dropping.
void StoreSureLimitedRewards(const SaveFolder& save) {
    StoreMakerGameConfig(save, [](nlohmann::json& config) {
        config["bossesBalance"]["limitedRewardDropChance"] = 1;
    });
}

// The seconds of game time a boss line was printed at ("blast at 17.45"), -1 without any.
double TimeOf(const std::string& line) {
    const std::size_t at = line.find(" at ");
    return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 4));
}

int CountBetween(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                 const std::string& line) {
    return static_cast<int>(
        std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(from),
                      lines.begin() + static_cast<std::ptrdiff_t>(to),
                      [&](const std::string& each) { return each.rfind(line, 0) == 0; }));
}

// The fight's records in the boss trace: the slam's ring following the player for the aiming
// time of its flight and its blast of 75 (1.5 times 50) on the player; the stomp's five lines,
// five rocks and a rock's hit of 50; the switch to the jump tree, the boss hidden under its ring
// and undamageable exactly from take-off to the landing, whose blast hits for 75; and the switch
// back.
void ExpectTheFightsRecords(const std::vector<std::string>& boss) {
    const std::size_t woken = FirstLineFrom(boss, 0, "shown at ");
    const std::size_t jumpTree = FirstLineFrom(boss, 0, "tree BT_HotelBoss_Jump at ");
    const std::size_t backTree = FirstLineFrom(boss, jumpTree, "tree BT_HotelBoss at ");
    ASSERT_LT(backTree, boss.size()) << "the boss went back to its main tree after a jump";
    ASSERT_LT(woken, jumpTree) << "the trigger woke it first";

    const std::size_t takeOff = FirstLineFrom(boss, woken, "damageable off at ");
    const std::size_t ringHidden = FirstLineFrom(boss, takeOff, "ring hidden at ");
    ASSERT_LT(ringHidden, jumpTree) << "the slam flew in the main tree";
    const std::string& ring = boss[ringHidden];
    const double lastMove = std::stod(ring.substr(ring.find("last moved at ") + 14));
    const double aimed = lastMove - TimeOf(boss[takeOff]);
    EXPECT_GT(aimed, 0.5) << "the ring follows the player while aiming: " << ring;
    EXPECT_LE(aimed, 0.7 + 1.0 / 60.0) << "and stays once the aiming time is over: " << ring;
    EXPECT_EQ(boss[FirstLineFrom(boss, takeOff, "hit the player for ")], "hit the player for 75");

    const std::size_t lines = FirstLineFrom(boss, takeOff, "5 lines at ");
    EXPECT_LT(lines, jumpTree) << "the stomp's fan of five";
    EXPECT_EQ(CountBetween(boss, lines, jumpTree, "rock launched at "), 5);
    EXPECT_EQ(CountBetween(boss, lines, boss.size(), "hit the player for 50"), 1)
        << "one rock of the fan hits";

    const std::size_t jumped = FirstLineFrom(boss, jumpTree, "damageable off at ");
    const std::size_t landed = FirstLineFrom(boss, jumped, "damageable on at ");
    ASSERT_LT(landed, backTree) << "it lands in its jump tree";
    EXPECT_EQ(TimeOf(boss[FirstLineFrom(boss, jumped, "hidden at ")]), TimeOf(boss[jumped]))
        << "hidden from the take-off";
    const std::string& shown = boss[FirstLineFrom(boss, jumped, "shown at ")];
    int under = -1;
    int hidden = -2;
    ASSERT_EQ(std::sscanf(shown.c_str() + shown.find("under its ring"),
                          "under its ring %d/%d frames", &under, &hidden),
              2)
        << shown;
    EXPECT_GT(hidden, 0);
    EXPECT_EQ(under, hidden) << "its ring under it all the time it is hidden";
    EXPECT_EQ(CountBetween(boss, jumped + 1, landed, "damageable "), 0)
        << "undamageable from take-off to landing";
    EXPECT_GT(TimeOf(boss[landed]) - TimeOf(boss[jumped]), 3.5 + 0.3);
    EXPECT_EQ(TimeOf(boss[FirstLineFrom(boss, landed, "blast at ")]), TimeOf(boss[landed]))
        << "the landing blast comes with the damageability";
    EXPECT_LT(FirstLineFrom(boss, jumped, "hit the player for 75"), backTree)
        << "the jump's blast hits";
}

// The first map opening grants two tokens and introduces the boss; the boss card, the
// difficulty dialog and its enter button pay 5 gas and a token and load the hotel arena. The
// stick walks the player into the trigger and keeps it out of the boss's reach while it fires;
// the boss falls, its guaranteed and limited rewards are credited and the result's leave goes
// home. The grant is made once: the next run's map grants nothing and the rewards stay.
TEST(BossEntryRun, FromTheMapThroughTheHotelBossFightAndHomeWithItsRewards) {
    SaveFolder save;
    StoreBossPlayer(save);
    StoreSureLimitedRewards(save);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 5U) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element"))) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("OpenLowCombatPowerDialog"))) << run.log;
    const auto fight = std::ranges::find(run.states, "BossFightState");
    ASSERT_NE(fight, run.states.end()) << run.log;
    EXPECT_EQ(*std::prev(fight), "BuildBossFightState");
    EXPECT_THAT(std::vector<std::string>(fight, run.states.end()), Contains("HarvestingState"))
        << "home after the fight";
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState")) << run.summary;
    ExpectTheFightsRecords(run.boss);
    // The coins, exactly: the guaranteed 3145 of difficulty 1 in one gain, on top of the boss
    // kill's ordinary currency drop, and nothing else.
    EXPECT_EQ(std::ranges::count(run.loot, "currency_coins 3145 from combat"), 1)
        << ::testing::PrintToString(run.loot);
    int coinsGained = 0;
    for (const std::string& gain : run.loot) {
        int amount = 0;
        if (std::sscanf(gain.c_str(), "currency_coins %d from combat", &amount) == 1) {
            coinsGained += amount;
        }
    }
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "currency_coins"), coinsGained);

    const auto expectRewardsKept = [&save] {
        const auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
        EXPECT_EQ(BossKills(expeditions, game::EnemyType::HotelBoss), 1);
        ASSERT_EQ(expeditions.grantedLimitedRewards.size(), 1U);
        const game::GrantedLimitedRewards& granted = expeditions.grantedLimitedRewards[0];
        EXPECT_EQ(granted.enemyType, game::EnemyType::HotelBoss);
        ASSERT_EQ(granted.grantedResources.size(), 1U);
        EXPECT_EQ(granted.grantedResources[0].key, "PerkBooster");
        const auto inventory = save.StoredRecord<game::InventorySaveData>();
        EXPECT_EQ(Held(inventory, "PerkBooster"), 1);
        EXPECT_GE(Held(inventory, "currency_coins"), 3145) << "the boss's guaranteed coins";
        EXPECT_EQ(Held(inventory, "Gas"), 5);
        EXPECT_EQ(Held(inventory, "BossToken"), 1);
    };
    expectRewardsKept();
    const game::GameSaveDataV2 player = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(player.completedCheckpoints, Contains("FIRST_BOSS_OPEN"));
    EXPECT_THAT(player.completedCheckpoints, Contains("FIRST_BOSS_TOKENS_GRANTED"));

    // In the camp again, the map opens: it grants nothing.
    const std::filesystem::path mapOnly = save.Path() / "map.input";
    std::ofstream(mapOnly)
        << "200 tap "
           "UI/Dialogs/GameplayDialog/TravelButtonHolder/TravelPanel/Expeditions/MapButton\n";
    const RunResult again = RunAshcamp(save, 300, {}, mapOnly);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub")) << again.summary;
    EXPECT_THAT(again.log, Not(HasSubstr("tap: no active UI element"))) << again.log;
    expectRewardsKept();
}

// A run that ends during the introduction keeps the grant; the next opening replays the
// introduction to its end without granting again.
TEST(BossEntryRun, AnInterruptedIntroductionReplaysWithoutASecondGrant) {
    SaveFolder save;
    StoreBossPlayer(save);
    const std::filesystem::path mapOnly = save.Path() / "map.input";
    std::ofstream(mapOnly)
        << "200 tap "
           "UI/Dialogs/GameplayDialog/TravelButtonHolder/TravelPanel/Expeditions/MapButton\n";

    const RunResult cut = RunAshcamp(save, 230, {}, mapOnly);
    ASSERT_EQ(cut.exitCode, 0) << cut.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 2);
    const auto granted = save.StoredRecord<game::GameSaveDataV2>().completedCheckpoints;
    EXPECT_THAT(granted, Contains("FIRST_BOSS_TOKENS_GRANTED"));
    EXPECT_THAT(granted, Not(Contains("FIRST_BOSS_OPEN")));

    const RunResult replay = RunAshcamp(save, 500, {}, mapOnly);
    ASSERT_EQ(replay.exitCode, 0) << replay.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 2);
    EXPECT_THAT(save.StoredRecord<game::GameSaveDataV2>().completedCheckpoints,
                Contains("FIRST_BOSS_OPEN"));
}

}  // namespace
