#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace daily_shop_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int kFrames = 1000;
constexpr const char* kGemPack = "com.dunmarrow.game.gems_1";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/DailyShop.input";

// The built-in server's clock offset that puts a run at 10:00 UTC, `days` after today.
long long MorningOffset(int days) {
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    return 10 * 3600 - now % 86'400 + days * 86'400LL;
}

// The store transactions the app's local server has validated, by product.
std::vector<std::string> ValidatedProducts(const SaveFolder& save) {
    std::vector<std::string> products;
    sqlite3* db = nullptr;
    const std::string file = (save.Path() / "backend" / "backend.sqlite").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT product_id FROM validated_purchases", -1, &rows,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                products.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return products;
}

int Count(const game::ShopSaveData& shop, const std::string& id) {
    auto copy = shop;
    const game::ShopPurchaseInfo* record = copy.FindPurchase(id);
    return record != nullptr ? record->purchaseCount : 0;
}

// A camp player with 10000 coins and 90 gems buys, from the HUD's shop, the first material
// deal through its confirmation, tier two coins for the 90 gems, and the first gem pack with
// money (the local server checks its receipt): all of it is saved, and a second run on the same
// device keeps it; a day later the deal is on sale again.
TEST(DailyShopRun, TheShopsDailyDealCoinsAndGemPackAreBoughtAndKeptAcrossAReboot) {
    SaveFolder save;
    save.StoreRecord(app_test::HubPlayer());
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_coins", 10000, false);
    inventory.collectedResources.emplace_back("currency_gems", 90, false);
    save.StoreRecord(inventory);
    const long long clock = MorningOffset(0);

    const RunResult first = RunAshcamp(save, kFrames, {}, kScript, {}, clock);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_EQ(first.taps.size(), 7U) << first.log;
    EXPECT_THAT(first.fight, Contains("dialog: PurchaseConfirmationDialog opened")) << first.log;
    EXPECT_THAT(first.fight, Contains("dialog: RewardDialog opened")) << first.log;
    EXPECT_THAT(first.log, HasSubstr(std::string("Recording purchase ") + kGemPack)) << first.log;

    const auto shop = save.StoredRecord<game::ShopSaveData>();
    ASSERT_FALSE(shop.dailyMaterials.empty());
    EXPECT_EQ(Count(shop, "daily_material_1"), 1);
    EXPECT_EQ(Count(shop, "tier_two_coins"), 1);
    EXPECT_EQ(Count(shop, kGemPack), 1);
    const auto stock = save.StoredRecord<game::InventorySaveData>();
    const std::string material = shop.dailyMaterials[0].key.value_or("");
    const int price = 10000 - shop.dailyMaterials[0].discount * 100;
    EXPECT_EQ(Held(stock, material), 5) << material;
    EXPECT_EQ(Held(stock, "currency_coins"), 10000 - price + 6000);
    EXPECT_EQ(Held(stock, "currency_gems"), 160) << "90 spent, the first pack doubled";

    const RunResult again = RunAshcamp(save, 300, {}, {}, {}, clock);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(kept, "currency_gems"), 160);
    EXPECT_EQ(Held(kept, material), 5);
    EXPECT_EQ(Count(save.StoredRecord<game::ShopSaveData>(), "daily_material_1"), 1);
    EXPECT_EQ(ValidatedProducts(save), std::vector<std::string>{kGemPack})
        << "the one transaction, validated once";

    const RunResult nextDay = RunAshcamp(save, 300, {}, {}, {}, MorningOffset(1));
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.log;
    EXPECT_EQ(Count(save.StoredRecord<game::ShopSaveData>(), "daily_material_1"), 0)
        << "the daily reset forgot the deal's purchase";
}

}  // namespace daily_shop_run
