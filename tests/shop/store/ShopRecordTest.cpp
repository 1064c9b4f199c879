/*
 * Checks the shop save record on its own, without a store or a clock: how repeated purchases
 * change an entry's count and time, which entries count as paid with money, and how limited offers
 * and the triple-damage refusal are kept.
 */
#include <gtest/gtest.h>

#include "persistence/records/ShopSaveData.h"

namespace game {
namespace {

TEST(ShopRecord, AStoreProductIsCountedByItsKind) {
    struct Case {
        const char* name;
        bool nonConsumable;
        bool resetBetween;
        int count;
        std::int64_t time;
    };
    // A non-consumable keeps its first record; a consumable after a reset starts again at 1
    // with the new time, in the same entry.
    const Case cases[] = {
        {"non-consumable twice", true, false, 1, 100},
        {"consumable twice", false, false, 2, 200},
        {"consumable after a reset", false, true, 1, 200},
        {"non-consumable after a reset", true, true, 0, 100},
    };
    // In the second row the counts add up, 1 + 1 = 2, and the later time wins. In the last, the
    // reset turns 1 into 0 and the second purchase is ignored, so 0 and the time 100 stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopSaveData shop;
        shop.AddProductPurchase("com.dunmarrow.game.gems_1", 100, 1, c.nonConsumable);
        if (c.resetBetween) {
            shop.ResetPurchaseCount("com.dunmarrow.game.gems_1");
        }
        shop.AddProductPurchase("com.dunmarrow.game.gems_1", 200, 1, c.nonConsumable);
        ASSERT_EQ(shop.purchases.size(), 1U);
        EXPECT_EQ(shop.purchases[0].purchaseCount, c.count);
        EXPECT_EQ(shop.purchases[0].purchaseTimeLong, c.time);
        EXPECT_EQ(shop.purchases[0].singlePurchase, c.nonConsumable);
    }
}

TEST(ShopRecord, OnlyAProductPaidWithMoneyCountsAsBoughtForCash) {
    ShopSaveData shop;
    shop.AddProductPurchase("Gems_01_free", 1, 1, false);
    shop.AddSoftPurchase("daily_material_1", 1, 1, true);
    EXPECT_FALSE(shop.HasPurchasedForCash());
    // Apart from the id this is the same call as the free one above, so the id decides.
    shop.AddProductPurchase("com.dunmarrow.game.gems_1", 1, 1, false);
    EXPECT_TRUE(shop.HasPurchasedForCash());
}

TEST(ShopRecord, LookUpsAreExactAndAListedOfferKeepsItsEnd) {
    ShopSaveData shop;
    shop.AddSoftPurchase("daily_material_1", 5, 1, true);
    shop.AddSoftPurchase("daily_material_1", 6, 2, false);
    EXPECT_EQ(shop.FindPurchase("daily_material"), nullptr);
    ASSERT_NE(shop.FindPurchase("daily_material_1"), nullptr);
    // Counts add up, 1 + 2 = 3, and the last call's flag replaces the first. Unlike a
    // non-consumable store product, a soft entry first marked true still takes the second
    // purchase.
    EXPECT_EQ(shop.FindPurchase("daily_material_1")->purchaseCount, 3);
    EXPECT_FALSE(shop.FindPurchase("daily_material_1")->singlePurchase);

    shop.AddLimitedOffer("com.dunmarrow.game.radio", 1000);
    shop.AddLimitedOffer("com.dunmarrow.game.radio", 5000);
    ASSERT_EQ(shop.limitedOffers.size(), 1U);
    EXPECT_EQ(shop.FindLimitedOffer("com.dunmarrow.game.radio")->endTime, 1000);
    shop.RemoveLimitedOffer("com.dunmarrow.game.radio");
    EXPECT_TRUE(shop.limitedOffers.empty());
    // Removing an id that is no longer listed must simply do nothing.
    shop.RemoveLimitedOffer("com.dunmarrow.game.radio");
}

TEST(ShopRecord, TheTripleDamageRefusalIsReadFromEitherPlace) {
    ShopSaveData shop;
    EXPECT_FALSE(shop.TripleDamageAnyRefused());
    // Only the nested offer record is set, so that place alone must be enough for a refusal.
    shop.expeditionTripleDamageOffer.tripleDamageRefused = true;
    EXPECT_TRUE(shop.TripleDamageAnyRefused());
}

}  // namespace
}  // namespace game
