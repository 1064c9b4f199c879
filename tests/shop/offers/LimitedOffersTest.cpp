/*
 * Checks the hub-building offers, kinds 12 to 25, against the records in the data folder instead
 * of records written for the test. The fixture reads those files, hands them to a rig and creates
 * offers through the real factory. The tests then move the rig's clock and buy packs to follow a
 * run from its start to its end. The layout rule of the shared dialog and the logging of a showing
 * without its dialog are checked as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/records/OfferConfig.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/TaskScheduler.h"
#include "shop/offers/OffersFactory.h"
#include "shop/offers/kinds/LimitedOffers.h"
#include "tests/shop/offers/FeatureOffersRig.h"

namespace game::offers_test {
namespace limited_offers {

using P = StoreProductTypeId;

constexpr int kGarage = 13;
constexpr int kRadio = 14;

// The fourteen kinds' records as shipped.
std::vector<ExtraRecord> ShippedLimitedRecords() {
    std::vector<ExtraRecord> records;
    for (const char* name :
         {"RapidProgression", "Garage", "Radio", "Electrify", "Train", "WingRepair",
          "PlaneEngine01", "PlaneEngine02", "WaterPump", "Generator", "Forklift", "FuelTruck",
          "ChemicalHose", "MakeshiftLift"}) {
        // The names above must match the file names exactly: a file that can't be opened adds no
        // text, and its record would be empty instead of stopping here.
        std::ifstream file(std::string(ASHCAMP_SOURCE_DIR "/data/configs/offers/Offer") + name +
                           ".json");
        std::stringstream text;
        text << file.rdbuf();
        // The prefix gives the record a name of its own; the file's text goes in unchanged.
        records.emplace_back(std::string("Shipped ") + name, text.str());
    }
    return records;
}

// The fourteen hub-building kinds over their shipped records and products.
class LimitedOffers : public ::testing::Test {
protected:
    LimitedOffers() {
        rig.Bind(container);
        container.BindInterfacesTo<OffersFactory>();
        container.Build();
    }

    std::unique_ptr<IOffer> Make(int kind) {
        return container.Resolve<IOffersFactory>().CreateOffer(static_cast<OfferTypeId>(kind));
    }
    OfferTypeId Kind(int kind) const { return static_cast<OfferTypeId>(kind); }
    // Moves only the clock. Offers made earlier are not told and have to compare the time when
    // they are asked.
    void Pass(double hours) { rig.time.now = rig.time.now + engine::TimeSpan::FromHours(hours); }
    // Finds the recorded run by the offer's identifier, not by its kind, and gives its end time.
    // The result is -1 when there is no record, so a positive end also proves that the run was
    // written.
    std::int64_t EndOf(int kind) {
        const std::string id = rig.info.GetOfferIdentifier(Kind(kind));
        for (const ShopLimitedOfferInfo& run : rig.Shop().limitedOffers) {
            if (run.uniqueId == id) {
                return run.endTime;
            }
        }
        return -1;
    }

    // No extra products are passed, so each kind has to find its product among those the
    // configuration already holds.
    FeatureOffersRig rig{{}, ShippedLimitedRecords()};
    engine::DiContainer container;
};

TEST_F(LimitedOffers, EachKindIsItsOwnClassSellingItsOwnProduct) {
    struct Case {
        int kind;
        P product;
    };
    for (const Case c :
         {Case{12, P::RapidProgression}, Case{13, P::Garage}, Case{14, P::Radio},
          Case{15, P::Electrify}, Case{16, P::Train}, Case{17, P::WingRepair},
          Case{18, P::PlaneEngine_01}, Case{19, P::PlaneEngine_02}, Case{20, P::WaterPump},
          Case{21, P::Generator}, Case{22, P::Forklift}, Case{23, P::FuelTruck},
          Case{24, P::ChemicalHose}, Case{25, P::MakeshiftLift}}) {
        const std::unique_ptr<IOffer> offer = Make(c.kind);
        EXPECT_NE(dynamic_cast<AbstractLimitedOffer*>(offer.get()), nullptr) << c.kind;
        EXPECT_EQ(static_cast<int>(offer->OfferType()), c.kind);
        const auto product = rig.info.GetStoreProductConfig(Kind(c.kind));
        // Stops the test here on a missing product, because the next lines dereference it.
        ASSERT_NE(product, nullptr) << c.kind;
        EXPECT_EQ(product->type, c.product) << c.kind;
        EXPECT_FALSE(product->rewardPacks.empty()) << c.kind;
        EXPECT_TRUE(rig.configs.service.GetOfferConfigByType(Kind(c.kind))->isLimitedOffer)
            << c.kind;
        // No run has been recorded yet, and a limited offer must count as displayable then, or it
        // could never have a first showing.
        EXPECT_TRUE(offer->CanBeDisplayed()) << c.kind << ": displayable before its first showing";
    }
}

TEST_F(LimitedOffers, ARunShowsUntilItEndsOrItsPackIsBoughtAndKeepsItsRecord) {
    const std::unique_ptr<IOffer> garage = Make(kGarage);
    rig.offerSaves.AddLimitedOffer(Kind(kGarage));
    const std::int64_t end = EndOf(kGarage);
    EXPECT_GT(end, 0);

    // Half an hour before the end; the further hour below brings the clock to 48.5 and so past it.
    Pass(47.5);  // the garage's run lasts 48 h
    EXPECT_TRUE(garage->CanBeDisplayed()) << "still running";
    // If this started the run afresh, the end would move 47.5 hours later and the offer would
    // never run out for a player who keeps opening it.
    rig.offerSaves.AddLimitedOffer(Kind(kGarage));
    EXPECT_EQ(EndOf(kGarage), end) << "a second showing keeps the end";

    Pass(1.0);
    EXPECT_FALSE(garage->CanBeDisplayed()) << "run out";
    EXPECT_EQ(EndOf(kGarage), end) << "the record stays";

    const std::unique_ptr<IOffer> radio = Make(kRadio);
    // The radio's run starts only now, on the moved clock, so its time can't be what hides it
    // below.
    rig.offerSaves.AddLimitedOffer(Kind(kRadio));
    rig.Buy(P::Radio, 1);
    EXPECT_FALSE(radio->CanBeDisplayed()) << "bought, with most of its time left";
}

TEST(LimitedOfferDialogLayout, UpToSixRewardsTakeThreeColumnsMoreTakeFour) {
    struct Case {
        std::size_t rewards;
        int columns;
    };
    // 6 and 7 are the two sides of the limit: six rewards fill two rows of three, while seven go
    // to four columns, where eight fill two rows.
    for (const Case c : {Case{1, 3}, Case{6, 3}, Case{7, 4}, Case{8, 4}}) {
        EXPECT_EQ(AbstractLimitedOfferDialog::ColumnCount(c.rewards), c.columns) << c.rewards;
    }
}

TEST_F(LimitedOffers, AShowingWithoutItsDialogEndsLoggedWithTheKind) {
    engine::LogCapture log;
    Make(kGarage)->ShowOffer();
    // Runs what the showing left waiting, so that the log is read only after the showing has come
    // to its end.
    engine::TaskScheduler::Current().RunContinuations();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Showing offer Garage failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GarageOfferDialog"));
}

}  // namespace limited_offers
}  // namespace game::offers_test
