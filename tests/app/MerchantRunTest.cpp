#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace merchant_run {

using app_test::Held;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;

constexpr int kFrames = 1000;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/MerchantSale.input";

std::vector<std::string> Assortment(const game::ShopSaveData& shop) {
    std::vector<std::string> entries;
    for (const game::MerchantOfferData& entry : shop.merchantOfferData) {
        entries.push_back(entry.guid.value_or("") + " " + entry.key.value_or("") +
                          (entry.isPurchased ? " bought" : ""));
    }
    return entries;
}

// A hub save with 20 Wood and 100 gems: the player walks to the merchant, opens its screen from
// its widget, buys the gem-priced resource through the confirmation (gems spent, the resource
// granted) and sells the whole Wood stock for 5 coins a unit, which the reward dialog shows; a
// same-day restart keeps the day's assortment with that offer bought, the coins, the gems and
// the empty stock.
TEST(MerchantRun, AGemOfferIsBoughtTheWoodSoldAndTheDaysAssortmentOutlastsARestart) {
    SaveFolder save;
    save.StoreRecord(PastGaragePlayer());
    game::InventorySaveData stock;
    stock.collectedResources.emplace_back("Wood", 20, false);
    stock.collectedResources.emplace_back("currency_gems", 100, false);
    save.StoreRecord(stock);

    const RunResult sale = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(sale.exitCode, 0) << sale.log;
    EXPECT_THAT(sale.fight, Contains("dialog: MerchantDialog opened")) << sale.log;
    EXPECT_THAT(sale.fight, Contains("dialog: MerchantSellResourceDialog opened"));
    EXPECT_THAT(sale.fight, Contains("dialog: RewardDialog opened"));
    EXPECT_THAT(sale.loot, Contains("currency_coins 100 from merchant"));
    const auto sold = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(sold, "Wood"), 0);
    const int coins = Held(sold, "currency_coins");
    const std::vector<std::string> assortment = Assortment(save.StoredRecord<game::ShopSaveData>());
    ASSERT_EQ(assortment.size(), 4U);
    EXPECT_FALSE(save.StoredRecord<game::ShopSaveData>().merchantIsNew) << "the buy page showed";
    EXPECT_THAT(assortment[1], ::testing::EndsWith(" bought")) << "the gem-priced resource";
    const int gems = Held(sold, "currency_gems");
    EXPECT_LT(gems, 100) << "paid in gems";
    const std::string boughtKey =
        save.StoredRecord<game::ShopSaveData>().merchantOfferData[1].key.value_or("");
    EXPECT_GT(Held(sold, boughtKey), 0) << boughtKey << " granted";
    EXPECT_THAT(sale.fight, Contains("dialog: PurchaseConfirmationDialog opened"));

    const RunResult again = RunAshcamp(save, 200);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(Assortment(save.StoredRecord<game::ShopSaveData>()), assortment);
    const auto kept = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(kept, "Wood"), 0);
    EXPECT_EQ(Held(kept, "currency_coins"), coins);
    EXPECT_EQ(Held(kept, "currency_gems"), gems);
}

}  // namespace merchant_run
