#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace boss_token_offer_run_test {

using app_test::CompletedLevels;
using app_test::Held;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr int kFrames = 1100;
constexpr const char* kBossToken = "com.dunmarrow.game.boss_token";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/BossTokenOffer.input";
const std::filesystem::path kCountersScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/MapCounters.input";

// The first boss's tokens granted and spent, its introduction not seen to its end, with the
// first boss's fighter. The introduction, which replays without granting, brings the map to the
// first zone's panel.
void StoreBossPlayerWithoutTokens(const SaveFolder& save) {
    game::GameSaveDataV2 player = PastGaragePlayer();
    player.completedCheckpoints.emplace_back("FIRST_BOSS_TOKENS_GRANTED");
    save.StoreRecord(player);
    save.StoreRecord(CompletedLevels({{game::ExpeditionZoneName::VacationDistrict, 3}}));
    game::InventorySaveData inventory = app_test::FirstBossFighterInventory();
    inventory.collectedResources.emplace_back("BossToken", 0, false);
    save.StoreRecord(inventory);
}

void SetTokens(const SaveFolder& save, int amount) {
    game::InventorySaveData inventory = save.StoredRecord<game::InventorySaveData>();
    for (game::ResourceInfo& resource : inventory.collectedResources) {
        if (resource.Key == "BossToken") {
            resource.Amount = amount;
        }
    }
    save.StoreRecord(inventory);
}

// The tokens spent, and the introduction cut short again, so the map comes to the same panel.
void SpendTokens(const SaveFolder& save) {
    game::GameSaveDataV2 player = save.StoredRecord<game::GameSaveDataV2>();
    std::erase(player.completedCheckpoints, std::string("FIRST_BOSS_OPEN"));
    save.StoreRecord(player);
    SetTokens(save, 0);
}

int Purchases(const SaveFolder& save) {
    game::ShopSaveData shop = save.StoredRecord<game::ShopSaveData>();
    const game::ShopPurchaseInfo* record = shop.FindPurchase(kBossToken);
    return record != nullptr ? record->purchaseCount : 0;
}

// The built-in server's clock offset that puts every run of a test at 10:00 UTC of today, far
// from the store's daily reset.
long long MorningOffset() {
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    return 10 * 3600 - now % 86'400;
}

int Bought(const RunResult& run) {
    int lines = 0;
    for (std::size_t at = run.log.find(std::string("Recording purchase ") + kBossToken);
         at != std::string::npos;
         at = run.log.find(std::string("Recording purchase ") + kBossToken, at + 1)) {
        ++lines;
    }
    return lines;
}

// A boss entry without tokens shows the boss-token offer; its buy button buys the pack through
// billing and the backend's receipt check: the tokens arrive and no fight starts. A reboot keeps
// tokens and count; the next showing counts one purchase fewer left; at the daily limit the
// button refuses and nothing is bought.
TEST(BossTokenOfferRun, TheBossEntryShowsTheOfferWhosePacksAreBoughtUpToTheDailyLimit) {
    SaveFolder save;
    StoreBossPlayerWithoutTokens(save);
    const long long clock = MorningOffset();

    const RunResult first = RunAshcamp(save, kFrames, {}, kScript, {}, clock);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_EQ(first.taps.size(), 5U) << first.log;
    EXPECT_THAT(first.fight, Contains("dialog: BossTokenOfferDialog opened")) << first.log;
    EXPECT_THAT(first.shop, Contains("boss tokens 3/3 available"));
    EXPECT_THAT(first.states, Not(Contains("BuildBossFightState")));
    EXPECT_EQ(Bought(first), 1) << first.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 3);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Gas"), 10) << "nothing spent";
    EXPECT_EQ(Purchases(save), 1);

    const std::filesystem::path mapOnly = save.Path() / "map.input";
    std::ofstream(mapOnly)
        << "200 tap "
           "UI/Dialogs/GameplayDialog/TravelButtonHolder/TravelPanel/Expeditions/MapButton\n";
    const RunResult reboot = RunAshcamp(save, 300, {}, mapOnly, {}, clock);
    ASSERT_EQ(reboot.exitCode, 0) << reboot.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 3);
    EXPECT_EQ(Purchases(save), 1);

    // The tokens spent in a fight: the next entry shows the offer again, one purchase fewer.
    SpendTokens(save);
    const RunResult second = RunAshcamp(save, kFrames, {}, kScript, {}, clock);
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_THAT(second.shop, Contains("boss tokens 2/3 available"));
    EXPECT_EQ(Bought(second), 1);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 3);
    EXPECT_EQ(Purchases(save), 2);

    // A third pack bought elsewhere the same day: the limit is reached.
    game::ShopSaveData shop = save.StoredRecord<game::ShopSaveData>();
    game::ShopPurchaseInfo* record = shop.FindPurchase(kBossToken);
    ASSERT_NE(record, nullptr);
    record->purchaseCount = 3;
    save.StoreRecord(shop);
    SpendTokens(save);
    const RunResult limited = RunAshcamp(save, kFrames, {}, kScript, {}, clock);
    ASSERT_EQ(limited.exitCode, 0) << limited.log;
    EXPECT_EQ(limited.taps.size(), 5U) << limited.log;
    EXPECT_THAT(limited.shop, Contains("boss tokens at the daily limit"));
    EXPECT_EQ(Bought(limited), 0) << "the button refuses";
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 0);
    EXPECT_EQ(Purchases(save), 3);
    EXPECT_THAT(limited.log, Not(HasSubstr("Purchase of BossToken")));
}

// The map's counters lead to their offers: the token counter shows the boss-token offer, the
// combat power the shop's page that holds the weekly offers, scrolled down to them; nothing is
// bought.
TEST(BossTokenOfferRun, TheMapsCountersOpenTheTokenOfferAndTheWeeklyOffers) {
    SaveFolder save;
    StoreBossPlayerWithoutTokens(save);

    const RunResult run = RunAshcamp(save, 900, {}, kCountersScript, {}, MorningOffset());

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 4U) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: BossTokenOfferDialog opened")) << run.log;
    EXPECT_THAT(run.shop, Contains("boss tokens 3/3 available")) << run.log;
    EXPECT_THAT(run.shop, Contains("Special open, game paused")) << run.log;
    EXPECT_THAT(run.shop, Contains(AllOf(StartsWith("Special list at "), Not(EndsWith(" at 0")))))
        << run.log;
    EXPECT_EQ(Bought(run), 0);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 0);
}

}  // namespace boss_token_offer_run_test
