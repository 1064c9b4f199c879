#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/HarvestRuns.h"

namespace interstitial_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/Interstitial.input";
const std::string kTool = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";
constexpr int kFrames = 7000;

// A camp player whose tool has reached the level that brings interstitials: breaking a pile
// counts down, the local mediation's interstitial plays and pays its coins; no ads bought in the
// shop (its receipt validated by the local server) ends them, so the next broken pile brings
// none. The perk bought from the HUD, no ads and the one watched interstitial are kept after a
// restart.
TEST(InterstitialRun, ABrokenPileBringsAPaidInterstitialUntilNoAdsIsBought) {
    SaveFolder save;
    save.StoreRecord(app_test::PastGaragePlayer());
    game::InventorySaveData inventory;
    inventory.weapons.push_back({kTool, 3});
    inventory.currentWeaponId = kTool;
    inventory.collectedResources.emplace_back("currency_coins", 150, false);
    save.StoreRecord(inventory);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_EQ(std::count(run.ads.begin(), run.ads.end(), "ads: interstitial watched"), 1)
        << run.log;
    EXPECT_THAT(run.harvested, Contains("WoodPile C (health 45)"));
    EXPECT_TRUE(save.StoredRecord<game::ShopSaveData>().noAdsPurchased);
    EXPECT_THAT(run.loot, Contains("currency_coins 10 from interstitial"));
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_TRUE(harvest_runs::Destroyed(harvest_runs::CampHub(progress), harvest_runs::kPileC))
        << "broken without a countdown";
    EXPECT_EQ(progress.totalWatchedInterstitials, 1);
    EXPECT_EQ(progress.purchasedMinorBoosts, 1);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "currency_coins"), 150 + 10 - 100)
        << run.log;

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    const auto kept = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_EQ(kept.totalWatchedInterstitials, 1);
    EXPECT_EQ(kept.purchasedMinorBoosts, 1);
    EXPECT_TRUE(save.StoredRecord<game::ShopSaveData>().noAdsPurchased);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "currency_coins"), 60);
}

}  // namespace interstitial_run
