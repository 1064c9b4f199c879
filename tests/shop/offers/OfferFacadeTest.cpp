/*
 * Checks how the offer facade builds its offers from the configured records, decides whether one
 * may be shown, records limited runs and contains failures. Most of it runs against a scripted
 * factory whose offers count their showings and can be told to refuse or throw, while the rig
 * supplies the configuration, save data and clock. The last test leaves the facade out and asks
 * the real factory for its kinds.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "engine/di/DiContainer.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/offers/IOffersFactory.h"
#include "shop/offers/OfferFacade.h"
#include "shop/offers/OffersFactory.h"
#include "shop/offers/ShopOnlyOffers.h"
#include "shop/offers/kinds/LimitedOffers.h"
#include "shop/offers/kinds/SandwichOffers.h"
#include "support/ClosedSandwichOffer.h"
#include "support/NullZonesFacade.h"
#include "tests/shop/offers/FeatureOffersRig.h"
#include "tests/shop/offers/OffersRig.h"

namespace game::offers_test {
namespace facade {

using T = OfferTypeId;
constexpr T kGarage{13};

// Offers the test scripts: displayable or not, counting their showings, or failing.
struct ScriptedOffer final : IOffer {
    explicit ScriptedOffer(T kind) : kind(kind) {}
    T OfferType() const override { return kind; }
    void ShowOffer() override {
        // Counted before the throw, so a failing showing still counts as an attempt.
        ++shown;
        if (fails) {
            throw std::runtime_error("no dialog");
        }
    }
    bool CanBeDisplayed() override { return displayable; }
    T kind;
    bool displayable = true;
    bool fails = false;
    int shown = 0;
};

// Stands in for the real factory and keeps its contract for unknown kinds: the same exception type
// and message, which the facade tests look for in the log.
struct ScriptedFactory final : IOffersFactory {
    std::unique_ptr<IOffer> CreateOffer(T type) override {
        if (static_cast<int>(type) == 0 || static_cast<int>(type) > 46) {
            throw std::invalid_argument("Add <b>" + EnumText(type) + "</b> to OffersFactory");
        }
        // Reached only for accepted kinds, so the count equals the number of offers handed out.
        ++createdCount;
        auto offer = std::make_unique<ScriptedOffer>(type);
        // A plain pointer for the tests to look through; the caller owns the offer, so the pointer
        // is good only while the caller keeps it.
        made[type].push_back(offer.get());
        return offer;
    }
    std::map<T, std::vector<ScriptedOffer*>> made;
    int createdCount = 0;
};

class OfferFacadeTest : public ::testing::Test {
protected:
    // Takes the records as a parameter so that a derived fixture can start the facade on others.
    // The facade is initialised here, so a test body finds the offers already created.
    explicit OfferFacadeTest(std::vector<ExtraRecord> offers = TestOffers())
        : rig(TestProducts(), offers),
          facade(rig.configs.service, factory, rig.offerSaves, rig.info, rig.timing) {
        facade.InitializeAsync().Result();
    }
    // The first offer made for the kind. A kind that was never created makes at() throw instead of
    // giving a null reference.
    ScriptedOffer& Offer(T kind) { return *factory.made.at(kind).front(); }

    OffersRig rig;
    ScriptedFactory factory;
    // Declared last because it is built from the rig and the factory; it is also destroyed before
    // them.
    OfferFacade facade;
};

TEST_F(OfferFacadeTest, UnknownIsNeverDisplayedAndLogsNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(facade.CanBeDisplayed(T::Unknown));
    facade.ShowOffer(T::Unknown);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(OfferFacadeTest, AKindWithoutARecordIsLoggedAndNotDisplayed) {
    engine::LogCapture log;
    EXPECT_FALSE(facade.CanBeDisplayed(T::VipV2));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Create OfferConfig for <b>VipV2</b>"));
}

// The check has to come before the recording: a refused showing that started a run would use up
// the offer's time unseen.
TEST_F(OfferFacadeTest, AFailingCheckWritesNoRecordAndShowsNothing) {
    Offer(kGarage).displayable = false;
    facade.ShowOffer(kGarage);
    EXPECT_EQ(Offer(kGarage).shown, 0);
    EXPECT_TRUE(rig.Shop().limitedOffers.empty());
    EXPECT_FALSE(facade.IsLimitedOfferStarted(kGarage));
}

TEST_F(OfferFacadeTest, ASecondShowingKeepsTheFirstEnd) {
    const engine::DateTime start = rig.time.now;
    facade.ShowOffer(kGarage);
    rig.time.now = start.AddHours(3);
    facade.ShowOffer(kGarage);
    EXPECT_EQ(Offer(kGarage).shown, 2);
    ASSERT_EQ(rig.Shop().limitedOffers.size(), 1U);
    // The end stays 24 hours after the first showing. Had the second one, three hours later,
    // renewed the run, it would be 27.
    EXPECT_EQ(rig.Shop().limitedOffers[0].endTime, start.AddHours(24).ToUnixSeconds());
    EXPECT_EQ(facade.GetActiveLimitedOffers(), std::vector<T>{kGarage});
}

TEST_F(OfferFacadeTest, AShowingThatThrowsIsLoggedWithItsKindAndEndsThere) {
    Offer(kGarage).fails = true;
    engine::LogCapture log;
    // The caller is not to be troubled by a broken dialog: the exception becomes a log entry and
    // goes no further.
    EXPECT_NO_THROW(facade.ShowOffer(kGarage));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Garage"));
    EXPECT_TRUE(facade.IsLimitedOfferStarted(kGarage)) << "the run was recorded first";
}

TEST_F(OfferFacadeTest, ASecondInitializationCreatesNothing) {
    const int created = factory.createdCount;
    facade.InitializeAsync().Result();
    EXPECT_EQ(factory.createdCount, created);
    // The facade keeps exactly one offer for each one created, so a repeated initialisation
    // neither adds nor drops any.
    EXPECT_EQ(facade.OfferCount(), static_cast<std::size_t>(created));
}

class OfferFacadeRecords : public OfferFacadeTest {
protected:
    // Two records share kind 13, and kinds 0 and 47 lie just outside the range the factory
    // accepts, so only one offer comes out of the four records.
    OfferFacadeRecords()
        : OfferFacadeTest({{"Test Garage A", R"({"offerType": 13, "storeProductType": 34})"},
                           {"Test Garage B", R"({"offerType": 13, "storeProductType": 34})"},
                           {"Test Unknown", R"({"offerType": 0})"},
                           {"Test Beyond", R"({"offerType": 47})"}}) {}
};

TEST_F(OfferFacadeRecords, DuplicatesKeepTheFirstAndBadKindsAreSkipped) {
    // The records were read when the fixture started; read them again under a capture.
    engine::LogCapture log;
    OfferFacade again(rig.configs.service, factory, rig.offerSaves, rig.info, rig.timing);
    // Drops the pointers noted for the fixture's own facade, so that the garage list below holds
    // just what the second facade creates.
    factory.made.clear();
    again.InitializeAsync().Result();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Duplicate offer for Garage : Test Garage B"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Add <b>Unknown</b> to OffersFactory"));
    // One refusal each for kinds 0 and 47; neither keeps the valid garage record from being used.
    EXPECT_EQ(log.Count("to OffersFactory"), 2);
    ASSERT_EQ(factory.made.at(kGarage).size(), 1U) << "the second record makes no object";
    EXPECT_TRUE(again.CanBeDisplayed(kGarage));
    again.ShowOffer(kGarage);
    EXPECT_EQ(factory.made.at(kGarage).front()->shown, 1);
}

// The real factory: every kind from 1 to 46 gets an object of its family; others are refused.
TEST(OffersFactoryTest, EveryKindGetsAnObjectOfItsFamily) {
    // The factory's kinds need some offer facade to be bound, but nothing is shown in this test,
    // so showing does nothing.
    struct NoShowings final : IOfferFacade {
        void ShowOffer(OfferTypeId) override {}
    } noShowings;
    FeatureOffersRig rig(TestProducts(), TestOffers());
    Zones zones;
    test_support::ClosedSandwichOffer closedSandwich;
    engine::DiContainer container;
    rig.Bind(container);
    container.Bind<IZonesFacade>().To<Zones>().FromInstance(zones);
    container.Bind<IOfferFacade>().To<NoShowings>().FromInstance(noShowings);
    container.Bind<ISandwichOfferFacade>().To<test_support::ClosedSandwichOffer>().FromInstance(
        closedSandwich);
    container.BindInterfacesTo<OffersFactory>();
    container.Build();
    IOffersFactory& factory = container.Resolve<IOffersFactory>();

    // This set and the three ranges below share no kind and together run from 4 to 46. The feature
    // kinds have no common base class tested here, so they are only held to be no sandwich offers
    // and to report their own kind.
    const std::set<int> featureKinds{4, 5, 6, 7, 8, 9, 10, 11, 32, 33, 39, 40, 41, 42, 43};
    for (int kind = 44; kind <= 46; ++kind) {
        const std::unique_ptr<IOffer> offer = factory.CreateOffer(static_cast<T>(kind));
        ASSERT_NE(dynamic_cast<SandwichOffer*>(offer.get()), nullptr) << kind;
        EXPECT_EQ(offer->OfferType(), static_cast<T>(kind));
        // The bound sandwich facade is the closed one, so these offers exist but must stay hidden.
        EXPECT_FALSE(offer->CanBeDisplayed()) << "no window is open: " << kind;
    }
    for (int kind : featureKinds) {
        const std::unique_ptr<IOffer> offer = factory.CreateOffer(static_cast<T>(kind));
        EXPECT_EQ(dynamic_cast<SandwichOffer*>(offer.get()), nullptr) << kind;
        EXPECT_EQ(offer->OfferType(), static_cast<T>(kind));
    }
    for (int kind = 12; kind <= 25; ++kind) {
        const std::unique_ptr<IOffer> offer = factory.CreateOffer(static_cast<T>(kind));
        EXPECT_NE(dynamic_cast<AbstractLimitedOffer*>(offer.get()), nullptr) << kind;
        EXPECT_EQ(offer->OfferType(), static_cast<T>(kind));
    }
    for (int kind : {26, 27, 28, 29, 30, 31, 34, 35, 36, 37, 38}) {
        const std::unique_ptr<IOffer> offer = factory.CreateOffer(static_cast<T>(kind));
        EXPECT_NE(dynamic_cast<ShopOnlyOffer*>(offer.get()), nullptr) << kind;
        EXPECT_EQ(offer->OfferType(), static_cast<T>(kind));
    }
    // The nearest numbers on either side of the accepted range.
    for (int kind : {0, 47}) {
        try {
            factory.CreateOffer(static_cast<T>(kind));
            // Reached only when the factory did not throw, which makes a kind accepted by mistake
            // fail the test.
            ADD_FAILURE() << kind << " was made";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Add <b>" + EnumText(static_cast<T>(kind)) + "</b> to OffersFactory");
        }
    }
}

}  // namespace facade
}  // namespace game::offers_test
