/*
 * Reads expedition packs from JSON and checks them from two sides: the product values through the
 * IIAPPurchaseData interface, the pack's own values as plain members. A full document shows that
 * the fields arrive, and a sparse one shows what remains when they are left out.
 */
#include <gtest/gtest.h>

#include "config/records/ExpeditionPackData.h"
#include "engine/schema/Record.h"

namespace game {
namespace shop_records {

// A pack is read by its field names, its base's included, and its product is read back only
// through the product contract; what the document leaves out keeps its default.
TEST(ShopDataRecords, AnExpeditionPackReadsItsFieldsByNameAndShowsItsProductReadOnly) {
    ExpeditionPackData pack;
    ASSERT_TRUE(engine::FromJson(R"({"name":"EXPEDITION_PACK_MALL",
        "identifier":"com.dunmarrow.game.expedition_pack_mall","productType":1,
        "debugPrice":4.99,"frameSprite":"Sprites/PackFrame","visualSprite":"Sprites/Mall",
        "items":[{"count":300,"key":"currency_coins"},{"count":2,"key":"currency_key_gold"}],
        "requiresExpeditionZone":1,"available":true})",
                                 pack)
                    .Ok());
    // The product values are read through a const reference to the interface, which offers them as
    // methods and leaves no way to change them here.
    const IIAPPurchaseData& product = pack;
    EXPECT_EQ(product.Name(), "EXPEDITION_PACK_MALL");
    EXPECT_EQ(product.Identifier(), "com.dunmarrow.game.expedition_pack_mall");
    // Enums are stored as numbers: productType 1 reads as NonConsumable, and
    // requiresExpeditionZone 1 as ShoppingMall.
    EXPECT_EQ(product.ProductType(), StoreProductKind::NonConsumable);
    EXPECT_FLOAT_EQ(product.DebugPrice(), 4.99F);
    EXPECT_EQ(pack.frameSprite, "Sprites/PackFrame");
    EXPECT_EQ(pack.visualSprite, "Sprites/Mall");
    // Must hold before items[1] is read.
    ASSERT_EQ(pack.items.size(), 2u);
    EXPECT_EQ(pack.items[1].key, "currency_key_gold");
    EXPECT_EQ(pack.items[1].count, 2);
    EXPECT_EQ(pack.requiresExpeditionZone, ExpeditionZoneName::ShoppingMall);
    EXPECT_TRUE(pack.available);

    ExpeditionPackData sparse;
    // Naming only the pack still reads without error, and the missing type counts as Consumable.
    ASSERT_TRUE(engine::FromJson(R"({"name":"EXPEDITION_PACK_EMPTY"})", sparse).Ok());
    EXPECT_EQ(sparse.Identifier(), "");
    EXPECT_EQ(sparse.ProductType(), StoreProductKind::Consumable);
    EXPECT_FLOAT_EQ(sparse.DebugPrice(), 0.0F);
    EXPECT_TRUE(sparse.items.empty());
    EXPECT_FALSE(sparse.available);
}

}  // namespace shop_records
}  // namespace game
