/*
 * Checks when offers sold from the shop may be displayed, and that asking one to show itself logs
 * an error. Each offer is built directly on the rig's info, and where needed on its store and
 * configs, so a purchase recorded through the rig counts at the next CanBeDisplayed call.
 * Expedition offers also read the zones object, into which a test inserts the zones reached.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Log.h"

#include "config/records/OfferConfig.h"
#include "shop/offers/ShopOnlyOffers.h"
#include "support/NullZonesFacade.h"
#include "tests/shop/offers/OffersRig.h"

namespace game::offers_test {
namespace shop_only {

using P = StoreProductTypeId;

class ShopOnlyOffers : public ::testing::Test {
protected:
    OffersRig rig{TestProducts(), TestOffers()};
    Zones zones;
};

TEST_F(ShopOnlyOffers, AnExpeditionPackWaitsForItsZoneAndHidesOnceBought) {
    ExpeditionVacationDistrictOffer offer(rig.configs.service, rig.store, rig.info, zones);
    EXPECT_FALSE(offer.CanBeDisplayed()) << "zone not reached";
    zones.reached.insert(ExpeditionZoneName::VacationDistrict);
    EXPECT_TRUE(offer.CanBeDisplayed());
    rig.Buy(P::ExpeditionVacationDistrict, 1);
    EXPECT_FALSE(offer.CanBeDisplayed());
}

TEST(ShopOnlyExpeditionOffers, AnOfferNamingNoZoneOfTheGameIsNeverShownAndLoggedOnce) {
    // The extra record has to be in the list before the rig is built, because the rig takes its
    // offers in the constructor. The fixture's rig is already built from the plain list, so this
    // test makes its own.
    std::vector<ExtraRecord> offers = TestOffers();
    offers.push_back({"Test Unknown Zone Offer",
                      R"({"offerType": 28, "storeProductType": 48,
                          "expeditionSetup": {"requiresExpeditionZone": 42}})"});
    OffersRig rig(TestProducts(), offers);
    Zones zones;
    // Zone 42 is marked as reached, so an unreached zone cannot be the reason for the refusal.
    zones.reached.insert(static_cast<ExpeditionZoneName>(42));
    ExpeditionTrainOffer offer(rig.configs.service, rig.store, rig.info, zones);

    engine::LogCapture log;
    EXPECT_FALSE(offer.CanBeDisplayed());
    // The second call gives the same refusal but adds no line, so the count below stays at 1.
    EXPECT_FALSE(offer.CanBeDisplayed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names zone 42"));
    EXPECT_EQ(log.Count("names zone 42"), 1);
}

TEST_F(ShopOnlyOffers, WeeklyPacksShowBelowTheirLimitAndThePowerfulOneAfterTheGreatOne) {
    ScrapPackOffer scrap(rig.info);
    PowerfulEquipmentPackOffer powerful(rig.store, rig.info);
    EXPECT_TRUE(scrap.CanBeDisplayed());
    rig.Buy(P::ScrapPack, 2);
    EXPECT_FALSE(scrap.CanBeDisplayed()) << "limit 2 reached";

    EXPECT_FALSE(powerful.CanBeDisplayed()) << "no great pack this week";
    // A count of 0 leaves a record without a purchase, so the offer has to go by the count and not
    // by the record being there.
    rig.Buy(P::GreatEquipmentPack, 0);
    EXPECT_FALSE(powerful.CanBeDisplayed()) << "a great pack record reset by the weekly reset";
    rig.Buy(P::GreatEquipmentPack, 1);
    EXPECT_TRUE(powerful.CanBeDisplayed());
    rig.Buy(P::PowerfulEquipmentPack, 1);
    EXPECT_FALSE(powerful.CanBeDisplayed()) << "its own limit 1 reached";
}

TEST_F(ShopOnlyOffers, ShowingOneLogsThatItBelongsToTheShop) {
    ScrapPackOffer scrap(rig.info);
    GemsOffer gems;
    ExpeditionShoppingMallOffer mall(rig.configs.service, rig.store, rig.info, zones);
    const std::vector<std::pair<IOffer*, const char*>> cases{
        {&scrap, "Weekly offer can be shown only in the shop"},
        {&gems, "Gems offer can be shown only in the shop"},
        {&mall, "Expeditions offers can be shown only in the shop"},
    };
    for (const auto& [offer, line] : cases) {
        // Each offer gets a fresh capture, so a line logged for an earlier one cannot satisfy the
        // check of a later one.
        engine::LogCapture log;
        offer->ShowOffer();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
    }
    EXPECT_TRUE(gems.CanBeDisplayed());
}

}  // namespace shop_only
}  // namespace game::offers_test
