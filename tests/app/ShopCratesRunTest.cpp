#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/utils/Constants.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace shop_crates_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;

constexpr const char* kShopButton = "UI/Dialogs/GameplayDialog/ShopButton";
constexpr const char* kSimpleBoxGems =
    "UI/Dialogs/ShopDialog/StorePage/Viewport/Content/SupplyCratesGroup/SimpleBox/BuyButton";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/ShopCrates.input";

// The pieces apart from the starting gun, which a camp start hands to a save without it.
std::vector<game::Equipment> Pieces(const game::InventorySaveData& inventory) {
    std::vector<game::Equipment> pieces;
    for (const game::Equipment& piece : inventory.inventoryItems) {
        if (piece.configId != std::optional<std::string>(game::Constants::INITIAL_GUN_GUID)) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

int Gems(const game::InventorySaveData& inventory) {
    for (const auto& resource : inventory.collectedResources) {
        if (resource.Key == std::optional<std::string>("currency_gems")) {
            return resource.Amount;
        }
    }
    return 0;
}

// A camp player with 80 gems buys the simple supply box from the shop: the crate dialog opens
// it, its item joins the inventory, the gems are spent and the purchase recorded, and the new
// save's pity counters are stored with them; a restart keeps all of it.
TEST(ShopCratesRun, TheSimpleBoxBoughtWithGemsOpensAndItsItemStays) {
    SaveFolder save;
    save.StoreRecord(app_test::PastGaragePlayer());
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_gems", 80, false);
    save.StoreRecord(inventory);

    const RunResult run = RunAshcamp(save, 520, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.taps, ElementsAre(kShopButton, kSimpleBoxGems)) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: CrateOpeningDialog opened")) << run.log;
    const auto stock = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Gems(stock), 0);
    ASSERT_EQ(Pieces(stock).size(), 1U) << run.log;
    const game::Equipment opened = Pieces(stock).front();
    auto shop = save.StoredRecord<game::ShopSaveData>();
    const game::ShopPurchaseInfo* bought = shop.FindPurchase("simple_crate");
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->purchaseCount, 1);
    EXPECT_EQ(shop.opensLeftUntilPowerfulBetterCrate, 5);
    EXPECT_EQ(shop.opensLeftUntilPowerfulBestCrate, 10);
    EXPECT_EQ(shop.opensLeftUntilRPowerfulBestCrate, 50);

    const RunResult again = RunAshcamp(save, 200);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::InventorySaveData>();
    ASSERT_EQ(Pieces(kept).size(), 1U);
    EXPECT_EQ(Pieces(kept).front().UniqueId(), opened.UniqueId());
    EXPECT_EQ(Gems(kept), 0);
    shop = save.StoredRecord<game::ShopSaveData>();
    ASSERT_NE(shop.FindPurchase("simple_crate"), nullptr);
    EXPECT_EQ(shop.opensLeftUntilRPowerfulBestCrate, 50);
}

}  // namespace shop_crates_run
