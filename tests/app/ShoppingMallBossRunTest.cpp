#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace {

using app_test::CompletedLevels;
using app_test::FirstLineFrom;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int kMallFrames = 3900;
const std::filesystem::path kMallScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ShoppingMallBoss.input";
// With the ShoppingMall done the map looks up the zones after it, which are not shipped yet.
const app_test::ExpectedErrors kLaterZonesMissing{
    {"is null, recheck the config file",
     "the zones after the ShoppingMall have no configuration yet; the map asks for them once the "
     "ShoppingMall is complete"}};

// Past the garage door, the first two zones' levels done, 10 gas, and six purple trinkets:
// enough combat power for the ShoppingMall boss's first difficulty.
void StoreMallBossPlayer(const SaveFolder& save) {
    save.StoreRecord(PastGaragePlayer());
    save.StoreRecord(CompletedLevels({{game::ExpeditionZoneName::VacationDistrict, 3},
                                      {game::ExpeditionZoneName::ShoppingMall, 2}}));
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Gas", 10, false);
    for (const game::TrinketType type :
         {game::TrinketType::Compass, game::TrinketType::Rope, game::TrinketType::Lighter,
          game::TrinketType::Bottle, game::TrinketType::Medkit, game::TrinketType::Snack}) {
        game::TrinketData trinket;
        trinket.type = type;
        trinket.rarity = game::TrinketsRarity::Purple;
        inventory.trinkets.push_back(trinket);
    }
    save.StoreRecord(inventory);
}

int MallBossKills(const game::ExpeditionsSaveData& expeditions) {
    return app_test::BossKills(expeditions, game::EnemyType::ShoppingMallBoss);
}

int Coins(const game::InventorySaveData& inventory) {
    return app_test::Held(inventory, "currency_coins");
}

// The ShoppingMall panel's boss card and the difficulty dialog load its arena. Woken, the boss
// throws its hook (a light hit on the player), pulls the player in and strikes critically, and
// smashes; below half health it switches trees: from afar it throws its floating weapon and
// sends a skull, which the compass marks while it flies; near it sends its shockwave (telegraph
// and damage area). It falls, the result goes home, and its kill and coins are saved and still
// there after the next start.
TEST(ShoppingMallBossRun, TheBossHooksSmashesAndBelowHalfHealthThrowsShocksAndSendsSkulls) {
    SaveFolder save;
    StoreMallBossPlayer(save);

    const RunResult run = RunAshcamp(save, kMallFrames, {}, kMallScript, kLaterZonesMissing);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    const auto fight = std::ranges::find(run.states, "BossFightState");
    ASSERT_NE(fight, run.states.end()) << run.log;
    EXPECT_THAT(std::vector<std::string>(fight, run.states.end()), Contains("HarvestingState"))
        << "home after the fight";
    const std::vector<std::string>& boss = run.boss;
    const std::size_t rage = FirstLineFrom(boss, 0, "tree BT_ShoppingMallBoss_Rage at ");
    ASSERT_LT(rage, boss.size()) << ::testing::PrintToString(boss);
    const std::size_t hook = FirstLineFrom(boss, 0, "Projectile_Hook out at ");
    const std::size_t strike = FirstLineFrom(boss, hook, "critical hit at ");
    const std::size_t smash = FirstLineFrom(boss, strike, "blast at ");
    EXPECT_LT(hook, strike) << "the hook lands first";
    EXPECT_EQ(boss[hook + 1].rfind("hit the player for ", 0), 0U) << "the hook's own light hit";
    EXPECT_LT(strike, rage) << "pulled in and struck before the switch";
    EXPECT_LT(smash, rage) << "and smashed";
    EXPECT_LT(FirstLineFrom(boss, rage, "Projectile_FloatingWeapon out at "), boss.size());
    const std::size_t skull = FirstLineFrom(boss, rage, "Projectile_Skull out at ");
    EXPECT_LT(skull, boss.size());
    EXPECT_LT(FirstLineFrom(boss, skull, "Projectile_Skull marked at "), boss.size())
        << "the compass marks the skull in flight";
    const std::size_t ring = FirstLineFrom(boss, rage, "ring shown at ");
    EXPECT_LT(ring, FirstLineFrom(boss, ring, "damage area at ")) << "the shockwave";
    EXPECT_THAT(run.fight, Contains(HasSubstr("Enemy_ShoppingMallBoss died")));

    const int coins = Coins(save.StoredRecord<game::InventorySaveData>());
    EXPECT_GT(coins, 0) << "the boss's rewards";
    EXPECT_EQ(MallBossKills(save.StoredRecord<game::ExpeditionsSaveData>()), 1);

    const std::filesystem::path campOnly = save.Path() / "camp.input";
    std::ofstream(campOnly)
        << "200 tap "
           "UI/Dialogs/GameplayDialog/TravelButtonHolder/TravelPanel/Expeditions/MapButton\n";
    // With the ShoppingMall's boss down and the train crash's boss fight shipped, opening the map
    // asks for no zone that has no configuration.
    const RunResult again = RunAshcamp(save, 300, {}, campOnly, {});
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(MallBossKills(save.StoredRecord<game::ExpeditionsSaveData>()), 1);
    EXPECT_EQ(Coins(save.StoredRecord<game::InventorySaveData>()), coins);
}

}  // namespace
