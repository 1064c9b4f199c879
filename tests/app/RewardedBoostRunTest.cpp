#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/SqliteStoredSettings.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace rewarded_boost_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/RewardedBoost.input";
const std::string kTool = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";
// The button's interval (40 s) after the camp is up, the tap, the ad's 15 s and the grant.
constexpr int kFrames = 3900;

int StoredInt(const SaveFolder& save, const std::string& key) {
    auto opened = engine::SqliteStoredSettings::Open(save.SettingsFile());
    EXPECT_TRUE(opened.settings) << opened.status.Error();
    return opened.settings ? opened.settings->GetInt(key) : -1;
}

int Watched(const game::GameSaveDataV2& progress, const std::string& identifier) {
    for (const game::WatchedAdsData& entry : progress.watchedAdsData) {
        if (entry.identifier == identifier) {
            return entry.watchedAds;
        }
    }
    return 0;
}

// A camp player past the garage door (so no unlock dialog covers the HUD) whose tool is past
// the level that offers the boost and who has used the free one: the HUD's button plays the local
// mediation's rewarded ad and the boost runs once it paid; the count per placement, the total and
// the ad module's counter survive a restart.
TEST(RewardedBoostRun, TheToolBoostIsPaidWithAWatchedAdCountedOncePerPlacement) {
    SaveFolder save;
    save.StoreRecord(app_test::PastGaragePlayer());
    game::InventorySaveData inventory;
    inventory.weapons.push_back({kTool, 4});
    inventory.currentWeaponId = kTool;
    save.StoreRecord(inventory);
    game::ShopSaveData shop;
    shop.hubTripleDamageOffer.freeTripleDamageTriggered = true;
    save.StoreRecord(shop);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_EQ(run.taps.size(), 1U) << run.log;
    EXPECT_THAT(run.ads, Contains("ads: rewarded triple_damage_reward counted")) << run.log;
    EXPECT_THAT(run.ads, Contains("boost: triple damage on for 180")) << run.log;
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_EQ(Watched(progress, "triple_damage_reward"), 1);
    EXPECT_EQ(progress.totalWatchedAds, 1);
    EXPECT_EQ(StoredInt(save, "WATCHED_REWARDED_AD_COUNTER"), 1);

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    const auto kept = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_EQ(Watched(kept, "triple_damage_reward"), 1);
    EXPECT_EQ(kept.totalWatchedAds, 1);
    EXPECT_EQ(StoredInt(save, "WATCHED_REWARDED_AD_COUNTER"), 1);
}

}  // namespace rewarded_boost_run
