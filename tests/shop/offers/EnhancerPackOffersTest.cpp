/*
 * Checks when the three enhancer pack offers may be displayed. Each offer weighs a balance switch,
 * its own unlock condition and whether its products are bought, and the tests change these inputs
 * between calls to CanBeDisplayed on the same offer objects. With the switch on, both the unlock
 * and an unbought product are needed; with it off, neither matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "shop/offers/ShopOnlyOffers.h"
#include "tests/shop/offers/OffersRig.h"
#include "tests/shop/offers/TrinketsDouble.h"

namespace game::offers_test {
namespace enhancer_packs {

using P = StoreProductTypeId;

// Unlocks exactly the features in the set. Tests assign a whole new set, so naming one feature
// also locks the others again.
class Unlocks final : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override { return unlocked.contains(feature); }
    std::set<FeatureTypeId> unlocked;
};

// The shipped data sells no premium or charms product yet: the test's own.
std::vector<ExtraRecord> EnhancerProducts() {
    // Types 13 and 18 must match the `storeProductType` of the offers added below, which is how
    // each offer finds its product.
    std::vector<ExtraRecord> products = TestProducts();
    products.push_back({"Test Premium 01", R"({"type": 13, "identifier": "test.premium_1"})"});
    products.push_back({"Test Charms 01", R"({"type": 18, "identifier": "test.charms_1"})"});
    return products;
}

// The test's offers and the three enhancer kinds: goods (products 8 and 9) opens with the
// enhancer, premium (13) at a trinket level, charms (18) with the charms.
std::vector<ExtraRecord> EnhancerOffers() {
    std::vector<ExtraRecord> offers = TestOffers();
    // An `unlockState` of 1 ties the pack to a trinket level, and 2 on the next offer ties it to
    // the charms feature. The goods offer already comes with the shared test offers.
    offers.push_back({"Test Premium Offer",
                      R"({"offerType": 2, "storeProductType": 13,
                          "enhancerSetup": {"unlockState": 1}})"});
    offers.push_back({"Test Charms Offer",
                      R"({"offerType": 3, "storeProductType": 18,
                          "enhancerSetup": {"unlockState": 2}})"});
    return offers;
}

// The test framework builds a new fixture for each test, so purchases and balance edits do not
// carry over. The member order matters: the trinkets and the offers are constructed from parts of
// `rig`, and the offers also from `trinkets` and `unlocks`.
class EnhancerPackOffers : public ::testing::Test {
protected:
    // Returns a reference into the loaded config, so a test's write is what the offers read on
    // their next check.
    TrinketsBalance& Balance() { return rig.configs.service.RemoteGameConfig().trinketsBalance; }

    OffersRig rig{EnhancerProducts(), EnhancerOffers()};
    TrinketsDouble trinkets{rig.configs.service, rig.saves};
    Unlocks unlocks;
    EnhancerGoodsOffer goods{rig.store, rig.configs.service, trinkets, rig.info, unlocks};
    EnhancerPremiumOffer premium{rig.store, rig.configs.service, trinkets, rig.info, unlocks};
    EnhancerCharmsOffer charms{rig.store, rig.configs.service, trinkets, rig.info, unlocks};
};

TEST_F(EnhancerPackOffers, WithTheTrinketsSwitchOffEveryPackShowsEvenWhenBought) {
    // The goods offer covers two products and both must be bought before it counts as bought; the
    // other two packs have one each.
    rig.Buy(P::EnhancerGoods_01, 1);
    rig.Buy(P::EnhancerGoods_02, 1);
    rig.Buy(P::EnhancerPremium_01, 1);
    rig.Buy(P::EnhancerCharms_01, 1);
    // Both features are unlocked and a trinket is held, so the refusals below come from the
    // purchases and not from a missing unlock.
    unlocks.unlocked = {FeatureTypeId::Enhancer, FeatureTypeId::Charms};
    trinkets.held.Set(TrinketType::Rope, TrinketsRarity::Gold);

    Balance().showOffersOnlyIfTrinketsUnlocked = true;
    for (IOffer* offer : std::vector<IOffer*>{&goods, &premium, &charms}) {
        EXPECT_FALSE(offer->CanBeDisplayed())
            << "all bought: " << static_cast<int>(offer->OfferType());
    }
    // Everything is now against display: the packs are bought, no feature is unlocked and the
    // trinket is gone. Only the switch can explain why they show.
    Balance().showOffersOnlyIfTrinketsUnlocked = false;
    unlocks.unlocked.clear();
    trinkets.held.Set(TrinketType::Rope, TrinketsRarity::None);
    for (IOffer* offer : std::vector<IOffer*>{&goods, &premium, &charms}) {
        EXPECT_TRUE(offer->CanBeDisplayed()) << static_cast<int>(offer->OfferType());
    }
}

TEST_F(EnhancerPackOffers, ThePremiumPackOpensOnceATrinketReachesBlue1) {
    Balance().showOffersOnlyIfTrinketsUnlocked = true;
    // The rarities below are chosen around this shipped value, so the test stops here if the
    // threshold changes.
    ASSERT_EQ(Balance().premiumOfferUnlocksAtLevel, 4);
    // Two trinkets below the threshold do not open the pack together; one of them has to reach it.
    trinkets.held.Set(TrinketType::Compass, TrinketsRarity::Green_1);
    trinkets.held.Set(TrinketType::Rope, TrinketsRarity::Blue);
    EXPECT_FALSE(premium.CanBeDisplayed()) << "Blue is level 3";
    // One step up from Blue takes the rope from level 3 to the required 4.
    trinkets.held.Set(TrinketType::Rope, TrinketsRarity::Blue_1);
    EXPECT_TRUE(premium.CanBeDisplayed());
    EXPECT_FALSE(goods.CanBeDisplayed()) << "a trinket level does not open the goods";
    // The rope stays at Blue_1, so the purchase alone hides the pack.
    rig.Buy(P::EnhancerPremium_01, 1);
    EXPECT_FALSE(premium.CanBeDisplayed()) << "bought";
}

TEST_F(EnhancerPackOffers, TheGoodsWaitForTheEnhancerAndTheCharmsPackForTheCharms) {
    Balance().showOffersOnlyIfTrinketsUnlocked = true;
    EXPECT_FALSE(goods.CanBeDisplayed());
    EXPECT_FALSE(charms.CanBeDisplayed());
    unlocks.unlocked = {FeatureTypeId::Enhancer};
    EXPECT_TRUE(goods.CanBeDisplayed());
    EXPECT_FALSE(charms.CanBeDisplayed());
    // Replaces the enhancer with the charms, showing that the charms pack does not need both.
    unlocks.unlocked = {FeatureTypeId::Charms};
    EXPECT_TRUE(charms.CanBeDisplayed());

    // The enhancer has to be unlocked again, otherwise the goods would be hidden for that reason
    // and the purchases would prove nothing.
    unlocks.unlocked = {FeatureTypeId::Enhancer};
    rig.Buy(P::EnhancerGoods_01, 1);
    EXPECT_TRUE(goods.CanBeDisplayed()) << "one of its two products is still unbought";
    rig.Buy(P::EnhancerGoods_02, 1);
    EXPECT_FALSE(goods.CanBeDisplayed());
}

}  // namespace enhancer_packs
}  // namespace game::offers_test
