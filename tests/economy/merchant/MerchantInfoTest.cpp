/*
 * Drives MerchantInfo through a MerchantRig: a case reboots the rig to build the service, then
 * moves the clock or edits the authored slots or the save, and reads the result through GetOffers
 * or the shop record. The items, save and clock belong to the rig and outlive a reboot, so a
 * second Reboot acts as a restart. A new assortment comes from the first reboot, from Tick after a
 * day boundary, from CheckForOfferRefresh(true), or from GetOffers when no saved offer can be
 * resolved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "config/records/ResourceConfigs.h"
#include "engine/random/Random.h"
#include "foundation/utils/TimeHelper.h"
#include "tests/economy/merchant/MerchantRig.h"

namespace game::merchant_test {
namespace {

using ::testing::ElementsAre;

// Advancing by a full day keeps the time of day and crosses exactly one midnight, so a case sees a
// single reset whatever instant the clock starts at.
constexpr std::int64_t kDay = 86400;

// Authors three slots before any Reboot, because the first assortment is drawn when the service is
// built. Slot 0 has one candidate and so a known guid, slot 1 is an ad offer, and slot 2 has two
// candidates, so its guid may be "a" or "b".
class MerchantAssortment : public ::testing::Test {
protected:
    MerchantAssortment() {
        rig.Items().offers = {
            MerchantRig::Slot({MerchantRig::Candidate("only")}, ItemQuality::Great),
            MerchantRig::Slot(
                {MerchantRig::Candidate("gems", ItemType::Resource, PaymentTypeId::RewardAd)}),
            MerchantRig::Slot({MerchantRig::Candidate("a"), MerchantRig::Candidate("b")},
                              ItemQuality::Powerful),
        };
    }

    MerchantRig rig;
};

TEST_F(MerchantAssortment, TheFirstStartRenewsOneUnboughtOfferPerSlot) {
    MerchantInfo& info = rig.Reboot();

    EXPECT_TRUE(rig.Shop().merchantIsNew);
    EXPECT_EQ(rig.Shop().merchantCurrentVersion, info.CurrentDayVersion());
    EXPECT_EQ(rig.Shop().merchantLastRefreshUnix, rig.time.now.ToUnixSeconds());
    const std::vector<MerchantGeneratedOffer> offers = info.GetOffers();
    ASSERT_EQ(offers.size(), 3U);
    for (const MerchantGeneratedOffer& offer : offers) {
        EXPECT_FALSE(offer.isPurchased) << offer.guid;
        EXPECT_TRUE(offer.SellsSomething()) << offer.guid;
    }
    EXPECT_EQ(offers[0].widgetQuality, ItemQuality::Great);
    EXPECT_EQ(offers[2].widgetQuality, ItemQuality::Powerful);
}

// The world's drops and spawns draw from the engine's sequence; a renewal at a hub's start, its
// equipment pieces' ids included, must not shift it.
TEST_F(MerchantAssortment, RenewalsLeaveTheEnginesRandomSequenceAlone) {
    rig.Items().offers.push_back(
        MerchantRig::Slot({MerchantRig::Candidate("wear", ItemType::Garments)}));
    engine::Random::InitState(7);
    // Taken after seeding and before the reboot, so both the first draw and the forced renewal lie
    // between the two readings.
    const engine::Random::State before = engine::Random::GetState();
    MerchantInfo& info = rig.Reboot();
    info.CheckForOfferRefresh(true);
    EXPECT_EQ(info.GetOffers().size(), 4U);

    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST_F(MerchantAssortment, ASlotWithOneCandidateAlwaysOffersIt) {
    MerchantInfo& info = rig.Reboot();
    for (int renewal = 0; renewal < 20; ++renewal) {
        info.CheckForOfferRefresh(true);
        EXPECT_EQ(info.GetOffers().front().guid, "only");
    }
}

TEST_F(MerchantAssortment, ABoughtOfferStaysBoughtInTheSameAssortmentAfterASameDayRestart) {
    const std::vector<MerchantGeneratedOffer> before = rig.Reboot().GetOffers();
    rig.info->SetOfferPurchased(before[2]);
    rig.time.Advance(60);

    const std::vector<MerchantGeneratedOffer> after = rig.Reboot().GetOffers();

    EXPECT_EQ(MerchantRig::Guids(after), MerchantRig::Guids(before));
    ASSERT_EQ(after.size(), 3U);
    // Equal guids do not prove an equal assortment, since one candidate can draw different
    // resources of its tier; the saved key names the product drawn.
    EXPECT_EQ(after[0].SavedKey(), before[0].SavedKey());
    EXPECT_EQ(after[2].SavedKey(), before[2].SavedKey());
    EXPECT_FALSE(after[0].isPurchased);
    EXPECT_TRUE(after[2].isPurchased);
}

TEST_F(MerchantAssortment, TheDayBoundaryRenewsOnTheNextFrameOnceAndClearsTheBoughtFlags) {
    MerchantInfo& info = rig.Reboot();
    int resets = 0;
    const engine::ScopedSubscription counted(info.OnDailyReset(), [&resets] { ++resets; });
    info.SetOfferPurchased(info.GetOffers()[0]);
    // Cleared so that the flag seen after midnight can come from the renewal alone.
    rig.Shop().merchantIsNew = false;
    info.Tick();
    EXPECT_EQ(resets, 0);

    rig.time.Advance(kDay);
    // The first tick renews for the new day; the second finds that day already served, so the
    // count stays at one.
    info.Tick();
    info.Tick();

    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(rig.Shop().merchantIsNew);
    for (const MerchantGeneratedOffer& offer : info.GetOffers()) {
        EXPECT_FALSE(offer.isPurchased) << offer.guid;
    }
}

TEST_F(MerchantAssortment, ARemovedCandidateDropsItsSlotAndWithAllRemovedANewDrawComes) {
    MerchantInfo& info = rig.Reboot();
    // The save still says "only", which no candidate of slot 0 matches any more; the two other
    // slots still resolve.
    rig.Items().offers[0].possibleOffers[0].guid = "replaced";

    EXPECT_EQ(info.GetOffers().size(), 2U);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Warning, "\"only\" of slot 0"));

    // After this no saved guid matches, so GetOffers draws again by itself. Slot 0 went from
    // "only" to "replaced" to "replaced-new", and as its sole candidate that is what the draw must
    // give.
    for (MerchantOffers& slot : rig.Items().offers) {
        for (MerchantOffer& candidate : slot.possibleOffers) {
            candidate.guid += "-new";
        }
    }
    const std::vector<MerchantGeneratedOffer> renewed = info.GetOffers();
    ASSERT_EQ(renewed.size(), 3U);
    EXPECT_EQ(renewed[0].guid, "replaced-new");
}

// Guids are unique within their slot only: a purchase marks its own slot.
TEST_F(MerchantAssortment, APurchaseMarksTheOfferOfItsOwnSlot) {
    rig.Items().offers[2].possibleOffers = {MerchantRig::Candidate("only")};
    MerchantInfo& info = rig.Reboot();

    info.SetOfferPurchased(info.GetOffers()[2]);

    EXPECT_FALSE(rig.Shop().merchantOfferData[0].isPurchased);
    EXPECT_TRUE(rig.Shop().merchantOfferData[2].isPurchased);
}

TEST_F(MerchantAssortment, APurchaseOfAnOfferNoLongerOnSaleChangesNothing) {
    MerchantInfo& info = rig.Reboot();
    MerchantGeneratedOffer stale = info.GetOffers()[0];
    stale.guid = "yesterday";

    info.SetOfferPurchased(stale);

    EXPECT_FALSE(rig.Shop().merchantOfferData[0].isPurchased);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Warning, "\"yesterday\""));
}

TEST_F(MerchantAssortment, BadSavedOrAuthoredEntriesAreLeftOutAndNamed) {
    MerchantInfo& info = rig.Reboot();
    ShopSaveData& shop = rig.Shop();
    shop.merchantOfferData[0].key = "no_such_resource";
    // This fourth entry has index 3, past the three authored slots, so there are no candidates to
    // resolve it against.
    shop.merchantOfferData.push_back({std::string("beyond"), std::string("Wood"), false});

    // Slot 2's guid is read from the save because its draw between "a" and "b" is random.
    EXPECT_EQ(MerchantRig::Guids(info.GetOffers()),
              (std::vector<std::string>{"gems", shop.merchantOfferData[2].guid.value()}));
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Warning, "\"no_such_resource\""));

    // Saved entries that fail are logged as warnings; authored ones with a negative price or
    // amount are errors and do not go on sale, which leaves slot 0.
    rig.Items().offers[1].possibleOffers[0].price = -5.0F;
    rig.Items().offers[2].possibleOffers = {MerchantRig::Candidate("negative")};
    rig.Items().offers[2].possibleOffers[0].amount = -1;
    info.CheckForOfferRefresh(true);

    EXPECT_THAT(MerchantRig::Guids(info.GetOffers()), ElementsAre("only"));
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "\"gems\" has a negative"));
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "\"negative\" has a negative"));
}

// In single precision the day count near today's values steps by minutes, so the version
// would stay on the old day for a while past midnight.
TEST_F(MerchantAssortment, TheDayVersionTurnsAtMidnight) {
    MerchantInfo& info = rig.Reboot();
    // Rounds down to the current day and adds one: 100,000 s is in day 1, so the next midnight is
    // 2 × 86,400 = 172,800 s.
    const std::int64_t midnight = (rig.time.now.ToUnixSeconds() / kDay + 1) * kDay;
    rig.time.now = engine::DateTime::FromUnixSeconds(midnight - 30);
    const int before = info.CurrentDayVersion();
    rig.time.now = engine::DateTime::FromUnixSeconds(midnight + 30);

    EXPECT_EQ(info.CurrentDayVersion(), before + 1);
}

TEST_F(MerchantAssortment, ResourcesSellByTheirTiersPrice) {
    MerchantInfo& info = rig.Reboot();
    const std::pair<ResourceTier, int> prices[] = {
        {ResourceTier::Tier1, 5},   {ResourceTier::Tier2, 10},   {ResourceTier::Tier3, 25},
        {ResourceTier::Tier4, 100}, {ResourceTier::Tier5, 1000},
    };
    for (const auto& [tier, price] : prices) {
        const ResourceBaseConfig* resource = rig.ResourceOfTier(tier);
        ASSERT_NE(resource, nullptr) << static_cast<int>(tier);
        EXPECT_EQ(info.GetSellCost(resource->key), price) << resource->key;
    }
    // An unknown key is priced like Tier1, at 5, and logged as an error instead of failing the
    // call.
    EXPECT_EQ(info.GetSellCost("no_such_resource"), 5);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "\"no_such_resource\""));
}

TEST_F(MerchantAssortment, TheTimeLeftIsTheLocalizedTimeToMidnight) {
    MerchantInfo& info = rig.Reboot();
    const std::int64_t midnight = (rig.time.now.ToUnixSeconds() / kDay + 1) * kDay;
    rig.time.now = engine::DateTime::FromUnixSeconds(midnight - (3 * 3600 + 20 * 60));

    EXPECT_EQ(info.GetTimeLeft(),
              Extensions::ToFormattedString(engine::TimeSpan::FromSeconds(3 * 3600 + 20 * 60),
                                            rig.localization));
}

}  // namespace
}  // namespace game::merchant_test
