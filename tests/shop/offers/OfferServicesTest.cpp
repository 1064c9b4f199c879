/*
 * Checks what the offer services answer about purchase limits, product identifiers, limited runs
 * and time left, against offers and products written by the test. Purchases go in through the
 * rig's store records and runs through the save service, which puts them in the shop save data.
 * The info and timing services then read those records together with the configurations and the
 * fake clock. The fixture builds a fresh rig for each test, so records, overrides and clock
 * changes don't carry over.
 */
#include <gtest/gtest.h>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "tests/shop/offers/OffersRig.h"

namespace game::offers_test {
namespace services {

using T = OfferTypeId;
using P = StoreProductTypeId;

// These numbers match the offerType values in TestOffers: 13 is a 24-hour limited offer with one
// product, 1 a 48-hour limited offer with two, and 27 an offer marked as not limited and without a
// purchase limit.
constexpr T kGarage{13};
constexpr T kGoods{1};
constexpr T kShopping{27};

class OfferServices : public ::testing::Test {
protected:
    OffersRig rig{TestProducts(), TestOffers()};
};

TEST_F(OfferServices, WeeklyPacksCountAgainstTheRemoteWeeklyLimit) {
    rig.configs.service.RemoteGameConfig().shopBalance.weeklyPurchaseCount = 2;
    struct Case {
        int bought;
        int remaining;
    };
    // The last case buys past the limit: 3 bought against 2 allowed leaves 0, not -1.
    for (const Case c : {Case{0, 2}, Case{1, 1}, Case{3, 0}}) {
        // Clearing first means the case with 0 bought runs with no record at all, rather than a
        // record with a count of 0.
        rig.store.records.clear();
        if (c.bought > 0) {
            rig.Buy(P::ScrapPack, c.bought);
        }
        EXPECT_EQ(rig.info.GetMaxPurchaseAmount(T::ScrapPack), 2) << c.bought;
        EXPECT_EQ(rig.info.GetRemainingPurchaseAmount(T::ScrapPack), c.remaining) << c.bought;
    }
}

TEST_F(OfferServices, TheLimitIsReachedOnlyByRecordedPurchases) {
    EXPECT_FALSE(rig.info.IsMaxPurchaseAmountReached(T::ScrapPack)) << "never bought";
    rig.Buy(P::ScrapPack, 1);
    EXPECT_FALSE(rig.info.IsMaxPurchaseAmountReached(T::ScrapPack));
    // Buy sets the count rather than adding to it, so the record now holds 2, the configured
    // limit, and not 3.
    rig.Buy(P::ScrapPack, 2);
    EXPECT_TRUE(rig.info.IsMaxPurchaseAmountReached(T::ScrapPack));
    // A kind with no configured limit is reached once any record exists.
    rig.store.records[P::ExpeditionShoppingMall].purchaseCount = 0;
    EXPECT_TRUE(rig.info.IsMaxPurchaseAmountReached(kShopping));
    EXPECT_EQ(rig.info.GetMaxPurchaseAmount(kShopping), 0);
}

TEST_F(OfferServices, SeveralProductsAreKeyedByTheFirstAndAllAreNeeded) {
    // TestProducts replaces type 9 but not type 8, the first in this offer's list, so the
    // identifier expected here is the shipped product's.
    EXPECT_EQ(rig.info.GetOfferIdentifier(kGoods), "com.dunmarrow.game.enhancer_goods_1");
    ASSERT_EQ(rig.info.GetStoreProductConfigs(kGoods).size(), 2U);
    rig.Buy(P::EnhancerGoods_01, 1);
    EXPECT_FALSE(rig.info.IsAllProductsPurchased(kGoods));
    rig.Buy(P::EnhancerGoods_02, 1);
    EXPECT_TRUE(rig.info.IsAllProductsPurchased(kGoods));

    rig.offerSaves.AddLimitedOffer(kGoods);
    // An assertion that stops the test, since the next line indexes the first element.
    ASSERT_EQ(rig.Shop().limitedOffers.size(), 1U);
    EXPECT_EQ(rig.Shop().limitedOffers[0].uniqueId, "com.dunmarrow.game.enhancer_goods_1");
}

TEST_F(OfferServices, ARunLastsTheConfiguredOrOverriddenHoursAndKeepsItsEnd) {
    struct Case {
        int overrideHours;
        int expectedHours;
    };
    // An override above zero wins, so 12 gives 12 hours; 0 and -1 both fall back to the 24 hours
    // in the offer record.
    for (const Case c : {Case{12, 12}, Case{0, 24}, Case{-1, 24}}) {
        // A run that is already recorded keeps its end, so without this the second case would
        // still see the first case's 12 hours.
        rig.Shop().limitedOffers.clear();
        // The override is matched by the product identifier, here the one TestProducts gives the
        // garage product.
        rig.configs.service.RemoteGameConfig().shopBalance.itemPackOverrides = {
            {"test.garage", {}, c.overrideHours, -1}};
        const engine::DateTime start = rig.time.now;
        rig.offerSaves.AddLimitedOffer(kGarage);
        EXPECT_EQ(rig.offerSaves.LoadLimitedOffer(kGarage)->endTime,
                  start.AddHours(c.expectedHours).ToUnixSeconds())
            << c.overrideHours;

        // 30 hours lies past both the 12-hour and the 24-hour end, so in each case the second
        // start comes after the run is over.
        rig.time.now = start.AddHours(30);
        rig.offerSaves.AddLimitedOffer(kGarage);
        EXPECT_EQ(rig.offerSaves.LoadLimitedOffer(kGarage)->endTime,
                  start.AddHours(c.expectedHours).ToUnixSeconds())
            << "a second start, even after the end, keeps the end";
        rig.time.now = start;
    }
}

TEST_F(OfferServices, OnlyLimitedKindsAreRecorded) {
    engine::LogCapture log;
    rig.offerSaves.AddLimitedOffer(T::ScrapPack);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Offer ScrapPack is not limited offer"));
    EXPECT_TRUE(rig.Shop().limitedOffers.empty());
    EXPECT_FALSE(rig.offerSaves.IsLimitedOfferStarted(T::ScrapPack));
}

TEST_F(OfferServices, TimeLeftFollowsTheRecordAndOnlyStartedLimitedKindsRunOut) {
    EXPECT_EQ(rig.timing.GetTimeLeft(kGarage), engine::TimeSpan::Zero()) << "not started";
    // Time left is zero here as well, so zero alone can't mean run out: the kind must also have a
    // started run.
    EXPECT_FALSE(rig.timing.IsTimeDepleted(kGarage)) << "not started is not run out";

    rig.offerSaves.AddLimitedOffer(kGarage);
    EXPECT_EQ(rig.timing.GetTimeLeft(kGarage), engine::TimeSpan::FromHours(24));
    rig.time.now = rig.time.now.AddHours(25);
    // The time left isn't clamped at zero: 24 hours less 25 gives -1.
    EXPECT_EQ(rig.timing.GetTimeLeft(kGarage), engine::TimeSpan::FromHours(-1));
    EXPECT_TRUE(rig.timing.IsTimeDepleted(kGarage));
    EXPECT_TRUE(rig.offerSaves.IsLimitedOfferStarted(kGarage)) << "the record stays";

    // A stale record under a kind that is not limited does not make it run out.
    rig.Shop().limitedOffers.push_back({"test.shopping_pack", 1, 0});
    // The record's end is one second into Unix time, long past for the rig's clock, so only the
    // kind's not being limited keeps the answer false.
    EXPECT_FALSE(rig.timing.IsTimeDepleted(kShopping));
}

TEST_F(OfferServices, ActiveOffersKeepTheFirstShownOrderWithoutBoughtOrRunOutOnes) {
    rig.offerSaves.AddLimitedOffer(kGoods);   // 48 h
    rig.offerSaves.AddLimitedOffer(kGarage);  // 24 h
    // The end is 5 hours ahead, so on the first listing the record can only be left out for its
    // unknown identifier, not for its time.
    rig.Shop().limitedOffers.push_back(
        {"test.no_such_product", rig.time.now.AddHours(5).ToUnixSeconds(), 0});

    // Asks the service again on each call, so the same lambda shows the effect of later clock
    // changes and purchases.
    const auto kinds = [&] {
        std::vector<T> listed;
        for (const auto& offer : rig.timing.GetActiveLimitedOffers()) {
            listed.push_back(offer->offerType);
        }
        return listed;
    };
    EXPECT_EQ(kinds(), (std::vector<T>{kGoods, kGarage})) << "the unknown record is skipped";
    EXPECT_EQ(rig.Shop().limitedOffers.size(), 3U) << "and kept";

    // 30 hours is past the garage's 24 but within the goods' 48. The goods run still has 18 hours
    // left, so its later disappearance can only come from the purchases.
    rig.time.now = rig.time.now.AddHours(30);
    EXPECT_EQ(kinds(), std::vector<T>{kGoods}) << "the garage run is out";
    rig.Buy(P::EnhancerGoods_01, 1);
    rig.Buy(P::EnhancerGoods_02, 1);
    EXPECT_TRUE(kinds().empty()) << "every product bought";
    EXPECT_EQ(rig.Shop().limitedOffers.size(), 3U);
}

TEST_F(OfferServices, ProductsWithoutAnOfferAreLoggedAndAnswerNothing) {
    engine::LogCapture log;
    EXPECT_EQ(rig.info.GetOfferConfigByStoreProductType(P::Vip), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Offer config for store product type Vip not found"));
    const auto great = rig.info.GetOfferConfigByStoreProductType(P::GreatEquipmentPack);
    ASSERT_NE(great, nullptr);
    EXPECT_EQ(great->offerType, T::GreatEquipmentPack);
    // The offer lists types 8 and 9; this asks with the second of them.
    EXPECT_EQ(rig.info.GetOfferConfigByStoreProductType(P::EnhancerGoods_02)->offerType, kGoods)
        << "a later product of a several-product offer finds it too";
}

TEST_F(OfferServices, RemovingARunChangesTheRecordWithoutSaving) {
    rig.offerSaves.AddLimitedOffer(kGarage);
    // Taken as a copy, so the comparison below is with the document as it stood before the
    // removal.
    const std::string saved = rig.saves.documents.at(ShopSaveData::Type().Key());
    rig.offerSaves.RemoveLimitedOffer(kGarage);
    EXPECT_FALSE(rig.offerSaves.IsLimitedOfferStarted(kGarage));
    EXPECT_EQ(rig.saves.documents.at(ShopSaveData::Type().Key()), saved)
        << "the caller's next save writes it";
}

}  // namespace services
}  // namespace game::offers_test
