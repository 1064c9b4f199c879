/*
 * Checks the product catalogue through a StoreRig, and the price text shown for a product. The
 * catalogue tests start the store with the shipped records, or with two bad ones added, and read
 * the captured log for handler problems; they also walk the whole product enum to pin its sources
 * and families. The price tests set platform prices and the connection flag on the rig, then
 * compare the exact text. LogCapture has to exist before the call whose messages a test inspects.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "shop/store/ProductSource.h"
#include "shop/store/StoreExtensionService.h"
#include "shop/store/StoreExtensions.h"
#include "tests/shop/store/StoreRig.h"

namespace game::store_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(StoreCatalog, EveryShippedProductHasAHandlerAndASource) {
    LogCapture log;
    StoreRig rig;
    rig.Initialize();
    // A product without a handler shows up only as an error entry during Initialize, so one error
    // of any kind fails the test and prints its message.
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
    }
    for (const auto& config : rig.configs.service.GetStoreProductConfigs()) {
        EXPECT_NE(ProductSource::GetSource(config->type), "shop_unknown") << config->name;
        EXPECT_TRUE(config->identifier.starts_with("com.dunmarrow.game.")) << config->name;
    }
}

TEST(StoreCatalog, AProductWithoutHandlerClassOrATypeTwiceIsLoggedAndTheStoreStillStarts) {
    LogCapture log;
    // Type 0 resolves to Unknown, which has no handler class, and type 54 is Gems_01, which a
    // shipped record already uses.
    StoreRig rig({{"Product Nothing", R"({"type": 0, "identifier": "com.dunmarrow.game.x"})"},
                  {"Product Gems Again", R"({"type": 54, "identifier": "com.dunmarrow.game.y"})"}});
    rig.Initialize();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Add <b>Unknown</b> to StoreFactory"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Duplicate handler for Gems_01 : Product Gems Again"));
    // The rejected duplicate must leave the first Gems_01 handler working: one purchase gives one
    // answer and a single grant of 160 gems.
    EXPECT_EQ(rig.Buy(StoreProductTypeId::Gems_01),
              std::vector<PurchaseResult>{PurchaseResult::Success});
    EXPECT_EQ(rig.Gems(), 160);
}

TEST(StoreCatalog, SourcesAndFamiliesFollowTheProductNames) {
    LogCapture log;
    EXPECT_EQ(ProductSource::GetSource(StoreProductTypeId::Unknown), "shop_unknown");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Product source not found for Unknown"));
    EXPECT_EQ(ProductSource::GetSource(StoreProductTypeId::Gems_06),
              "shop_cash:com.dunmarrow.game.gems_6");
    EXPECT_EQ(ProductSource::GetSource(StoreProductTypeId::EnhancerCharms_03),
              "shop_enhancer_charms_pack");
    EXPECT_EQ(ProductSource::GetSource(StoreProductTypeId::SandwichCharmsV2_14),
              "shop_sandwich_offer");
    int gems = 0;
    int sandwiches = 0;
    // The counts cover the whole enum, so adding a gems or sandwich type means changing the
    // expected numbers below as well.
    for (const StoreProductTypeId type : EnumValues<StoreProductTypeId>()) {
        gems += StoreExtensions::IsGemsProduct(type) ? 1 : 0;
        sandwiches += StoreExtensions::IsSandwichStoreProduct(type) ? 1 : 0;
        if (type != StoreProductTypeId::Unknown) {
            EXPECT_NE(ProductSource::GetSource(type), "shop_unknown") << EnumText(type);
        }
    }
    EXPECT_EQ(gems, 6);
    EXPECT_EQ(sandwiches, 42);
    EXPECT_EQ(EnumValues<StoreProductTypeId>().size(), 120U);
    EXPECT_TRUE(StoreExtensions::IsSandwichOffer(OfferTypeId{46}));
}

TEST(StorePrices, ThePriceTextComesFromTheStoreOrTheDebugPrice) {
    StoreRig rig;
    rig.platform.prices["com.dunmarrow.game.gems_2"] = {"€4,99", "EUR", 4990000};
    rig.platform.prices["com.dunmarrow.game.gems_3"] = {"Free!", "EUR", 0};
    LogCapture log;
    struct Case {
        StoreProductTypeId product;
        float multiplier;
        bool online;
        std::string price;
    };
    // Gems_02 at 2.0 doubles the store's 4,99 to 9,98, and without a connection it falls back to
    // the debug price. Gems_01 has no store price, so its debug price is doubled to 1.98. "Free!"
    // holds no number to scale, so Gems_03 also ends at its debug price, 19.98.
    const Case cases[] = {
        {StoreProductTypeId::Gems_02, 1.0F, true, "€4,99"},
        {StoreProductTypeId::Gems_02, 2.0F, true, "€9,98"},
        {StoreProductTypeId::Gems_02, 1.0F, false, "$4.99"},
        {StoreProductTypeId::Gems_01, 2.0F, true, "$1.98"},
        {StoreProductTypeId::Gems_03, 2.0F, true, "$19.98"},
        {StoreProductTypeId::Merchant_01, 1.0F, true, "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        rig.time.hasConnection = c.online;
        EXPECT_EQ(rig.store.GetProductPrice(c.product, c.multiplier), c.price);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Product (Merchant_01) not found or not available"));
}

TEST(StorePrices, ADiscountPriceKeepsTheWayTheStoreWritesIt) {
    struct Case {
        std::string text;
        double multiplier;
        std::string scaled;
    };
    // The symbol, its side and the decimal separator survive scaling, but grouping does not:
    // 1.299,00 becomes 2598,00. A price without decimals gains two, so 480 becomes 960.00. Text
    // with no number, or with two as in "2 for 4,99", gives an empty result.
    const Case cases[] = {
        {"€4,99", 2.0, "€9,98"},   {"$4.99", 3.0, "$14.97"},
        {"4,99 €", 2.0, "9,98 €"}, {"1.299,00 kr", 2.0, "2598,00 kr"},
        {"¥480", 2.0, "¥960.00"},  {"no price", 2.0, ""},
        {"2 for 4,99", 2.0, ""},   {"", 2.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StoreExtensionService::CreateFakeDiscountPrice(c.text, "EUR", c.multiplier),
                  c.scaled);
    }
    EXPECT_EQ(StoreExtensionService::CreateFakeDiscountPrice("€4,99", "", 2.0), "");
}

}  // namespace
}  // namespace game::store_test
