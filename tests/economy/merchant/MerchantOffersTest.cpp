/*
 * Tests the selling side in three layers. MerchantOfferFactory is called directly with candidates
 * built by MerchantRig, both for fresh draws, which take a list of the pieces drawn so far, and
 * for rebuilding an offer from a saved key. The slot overlap case goes through a rebooted
 * MerchantInfo, since a renewal spans several slots. MerchantShop then sells from a stock
 * inventory, and its Reward arithmetic is checked without a rig.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "persistence/records/Resource.h"
#include "tests/economy/merchant/MerchantRig.h"

namespace game::merchant_test {
namespace {

class MerchantOfferDraws : public ::testing::Test {
protected:
    MerchantRig rig;
    // Passed to Create as the pieces already drawn in one renewal; a new fixture per test starts
    // it empty.
    std::vector<const EquipmentConfig*> offered;
};

TEST_F(MerchantOfferDraws, AnAdOfferGivesGemsWhateverItSells) {
    // The payment type wins over the item type: even None, with no equipment listed, yields gems.
    for (const ItemType type : {ItemType::Resource, ItemType::Weapon, ItemType::Garments,
                                ItemType::None, ItemType::Head}) {
        const MerchantGeneratedOffer offer = rig.factory.Create(
            MerchantRig::Candidate("ad", type, PaymentTypeId::RewardAd), offered);
        ASSERT_NE(offer.resourceConfig, nullptr) << static_cast<int>(type);
        EXPECT_EQ(offer.resourceConfig->key, "currency_gems");
        EXPECT_FALSE(offer.equipment.has_value());
    }
}

TEST_F(MerchantOfferDraws, AResourceOfferSellsAResourceOfItsTier) {
    for (int draw = 0; draw < 20; ++draw) {
        const MerchantGeneratedOffer offer =
            rig.factory.Create(MerchantRig::Candidate("res"), offered);
        ASSERT_NE(offer.resourceConfig, nullptr);
        EXPECT_EQ(offer.resourceConfig->tier, ResourceTier::Tier2);
    }
}

TEST_F(MerchantOfferDraws, GarmentsAreBootsGlovesPantsOrShirts) {
    const std::set<ItemType> garments{ItemType::Boots, ItemType::Gloves, ItemType::Pants,
                                      ItemType::Shirt};
    for (int draw = 0; draw < 30; ++draw) {
        // A list of its own makes each pass a separate renewal, so pieces drawn earlier do not
        // narrow the later draws.
        std::vector<const EquipmentConfig*> renewal;
        const MerchantGeneratedOffer offer =
            rig.factory.Create(MerchantRig::Candidate("wear", ItemType::Garments), renewal);
        ASSERT_TRUE(offer.equipment.has_value());
        EXPECT_TRUE(garments.contains(offer.equipment->cachedConfig->GetType()))
            << *offer.equipment->configId;
        EXPECT_EQ(offer.equipment->quality.quality, ItemQuality::Great);
    }
}

// Two slots sharing candidates never show the same piece in one renewal.
TEST_F(MerchantOfferDraws, OverlappingEquipmentSlotsNeverRepeatAPiece) {
    const auto weapons = rig.configs.service.Database()->FindEquipmentsOfType(ItemType::Weapon);
    ASSERT_GE(weapons.size(), 2U);
    MerchantOffer shared = MerchantRig::Candidate("pair", ItemType::None);
    for (std::size_t i = 0; i < 2; ++i) {
        // The aliasing shared_ptr points at the weapon but shares ownership of the database, so
        // the reference keeps the whole database alive.
        shared.specificEquipments.push_back(engine::AssetRef<EquipmentConfig>(
            weapons[i]->Id,
            std::shared_ptr<const EquipmentConfig>(rig.configs.service.Database(), weapons[i])));
    }
    rig.Items().offers = {MerchantRig::Slot({shared}), MerchantRig::Slot({shared})};
    MerchantInfo& info = rig.Reboot();
    // Two pieces for two slots leave the second slot exactly one choice. Independent even draws
    // would differ in all 20 renewals about once in 2^20, or a million, runs, so a missing check
    // would show.
    for (int renewal = 0; renewal < 20; ++renewal) {
        info.CheckForOfferRefresh(true);
        const std::vector<MerchantGeneratedOffer> offers = info.GetOffers();
        ASSERT_EQ(offers.size(), 2U);
        EXPECT_NE(offers[0].SavedKey(), offers[1].SavedKey());
    }
    // A third slot finds nothing left to pick: it is left out, named.
    rig.Items().offers.push_back(MerchantRig::Slot({shared}));
    info.CheckForOfferRefresh(true);
    EXPECT_EQ(info.GetOffers().size(), 2U);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "found nothing to sell"));
}

TEST_F(MerchantOfferDraws, ASavedKeyRebuildsItsResourceOrAFreshPiece) {
    const auto weapon = rig.configs.service.Database()->FindEquipmentsOfType(ItemType::Weapon)[0];
    const MerchantOffer candidate = MerchantRig::Candidate("saved", ItemType::Weapon);

    // The key alone decides the kind: "Wood" yields a resource although the candidate sells
    // weapons, and an unknown key yields an offer that sells nothing.
    const MerchantGeneratedOffer resource = rig.factory.Create(candidate, std::string("Wood"));
    const MerchantGeneratedOffer piece = rig.factory.Create(candidate, weapon->Id);
    const MerchantGeneratedOffer unknown = rig.factory.Create(candidate, std::string("nothing"));

    ASSERT_NE(resource.resourceConfig, nullptr);
    EXPECT_EQ(resource.resourceConfig->key, "Wood");
    ASSERT_TRUE(piece.equipment.has_value());
    EXPECT_EQ(piece.SavedKey(), weapon->Id);
    EXPECT_EQ(piece.equipment->quality.quality, ItemQuality::Great);
    EXPECT_FALSE(unknown.SellsSomething());
}

// Members are built in declaration order, so rig and inventory exist when the constructor hands
// them to shop; shop must stay last. The cases do not reboot the rig again, which would destroy
// the MerchantInfo given to shop.
class MerchantSales : public ::testing::Test {
protected:
    MerchantSales() : shop(inventory, rig.Reboot()) {}
    Resource& Stock(const std::string& key) { return *inventory.GetResource(key); }

    MerchantRig rig;
    test_support::StockInventory inventory{rig.configs.service};
    MerchantShop shop;
};

TEST_F(MerchantSales, ASaleSpendsTheUnitsAndPaysThemAtTheTiersPrice) {
    const std::string key = rig.ResourceOfTier(ResourceTier::Tier3)->key;
    Stock(key).Add(7, "test");
    std::vector<std::string> sold;
    const engine::ScopedSubscription heard(
        shop.OnResourceSell(), [&sold](const std::string& soldKey) { sold.push_back(soldKey); });

    // 7 units at the Tier3 price of 25 make 175, with one sell event for the whole sale.
    EXPECT_EQ(shop.Sell(key, 7), 175);

    EXPECT_EQ(Stock(key).Amount(), 0);
    EXPECT_EQ(Stock("currency_coins").Amount(), 175);
    EXPECT_EQ(sold, std::vector<std::string>{key});
}

TEST_F(MerchantSales, ARefusedSalePaysNothing) {
    Stock("Wood").Add(3, "test");
    for (const int amount : {4, 0, -2}) {
        EXPECT_FALSE(shop.Sell("Wood", amount).has_value()) << amount;
    }
    EXPECT_EQ(Stock("Wood").Amount(), 3);
    EXPECT_EQ(Stock("currency_coins").Amount(), 0);
}

TEST(MerchantReward, TheCoinsAreCountedWideAndClamped) {
    EXPECT_EQ(MerchantShop::Reward(7, 25), 175);
    // The true product does not fit in an int and is capped at INT_MAX; below, 3 × -5 = -15 is
    // raised to 0.
    EXPECT_EQ(MerchantShop::Reward(INT_MAX, 1000), INT_MAX);
    EXPECT_EQ(MerchantShop::Reward(3, -5), 0);
}

}  // namespace
}  // namespace game::merchant_test
