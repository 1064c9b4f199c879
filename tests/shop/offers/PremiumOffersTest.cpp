#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/utils/EnumInfo.h"
#include "items/trinkets/ITrinketsServices.h"
#include "shop/offers/IOffersFactory.h"
#include "shop/offers/OfferFacade.h"
#include "shop/offers/OffersFactory.h"
#include "tests/shop/offers/FeatureOffersRig.h"
#include "tests/shop/offers/TrinketsDouble.h"
#include "tests/ui/UiFixture.h"

namespace game::offers_test {
namespace premium_offers {

constexpr OfferTypeId kVip{32};
constexpr OfferTypeId kNoAds{33};
constexpr OfferTypeId kVipV2{39};
constexpr OfferTypeId kVipV2NoAds{40};

std::vector<ExtraRecord> PremiumRecords() {
    std::vector<ExtraRecord> records = TestOffers();
    records.push_back({"Test Vip", R"({"offerType": 32, "storeProductType": 1})"});
    records.push_back({"Test No Ads", R"({"offerType": 33, "storeProductType": 3})"});
    records.push_back({"Test Vip V2", R"({"offerType": 39})"});
    records.push_back({"Test Vip V2 No Ads", R"({"offerType": 40})"});
    return records;
}

// The premium kinds behind the real facade, over the shipped offer records and products, in a
// UI scene whose manager has none of their dialogs, so each showing names the dialog it asks
// for in its refusal.
class PremiumOffers : public game::testing::UiFixture {
protected:
    PremiumOffers() {
        rig.Bind(offers);
        offers.Bind<IZonesFacade>().To<Zones>().FromInstance(zones);
        offers.Bind<ITrinketsServices>().To<TrinketsDouble>().FromInstance(trinkets);
        offers.Bind<IOfferSaveService>().To<OfferSaveService>().FromInstance(rig.offerSaves);
        offers.BindInterfacesTo<OffersFactory>();
        offers.BindInterfacesAndSelfTo<OfferFacade>();
        offers.Build();
        facade = &offers.Resolve<OfferFacade>();
        facade->InitializeAsync().Result();
        rig.uiProvider.UIManager = &ui;
    }

    // What one showing asked for: the refusals of the dialogs requested, in order.
    std::vector<std::string> Show(OfferTypeId kind) {
        engine::LogCapture log;
        facade->ShowOffer(kind);
        std::vector<std::string> asked;
        for (const auto& line : log.Entries()) {
            const auto at = line.message.find("Showing offer ");
            if (at != std::string::npos) {
                asked.push_back(line.message.substr(at));
            }
        }
        return asked;
    }
    static std::string AskedFor(OfferTypeId kind, const std::string& dialog) {
        return "Showing offer " + EnumText(kind) + " failed: no game::" + dialog;
    }

    FeatureOffersRig rig{TestProducts(), PremiumRecords()};
    Zones zones;
    TrinketsDouble trinkets{rig.configs.service, rig.saves};
    engine::DiContainer offers;
    OfferFacade* facade = nullptr;
};

struct DisplayCase {
    const char* name;
    bool connected;
    bool shopOpen;
    bool noAds;
    double vipSeconds;
    std::map<int, bool> displayable;  // by kind: 32, 33, 39, 40
};

TEST_F(PremiumOffers, EachKindIsDisplayableOnlyWithTheShopAConnectionAndWhatIsLeftToBuy) {
    const std::vector<DisplayCase> cases{
        {"offline", false, true, false, 0.0, {{32, false}, {33, false}, {39, false}, {40, false}}},
        {"shop closed",
         true,
         false,
         false,
         0.0,
         {{32, false}, {33, false}, {39, false}, {40, false}}},
        {"nothing bought",
         true,
         true,
         false,
         0.0,
         {{32, true}, {33, true}, {39, true}, {40, true}}},
        {"VIP running, ads on",
         true,
         true,
         false,
         3600.0,
         {{32, false}, {33, true}, {39, false}, {40, true}}},
        {"no ads, VIP run out",
         true,
         true,
         true,
         -60.0,
         {{32, true}, {33, false}, {39, true}, {40, false}}},
        {"no ads and VIP",
         true,
         true,
         true,
         3600.0,
         {{32, false}, {33, false}, {39, false}, {40, false}}},
    };
    for (const DisplayCase& c : cases) {
        rig.time.hasConnection = c.connected;
        rig.shop.available = c.shopOpen;
        rig.premium.noAds = c.noAds;
        rig.premium.vipSeconds = c.vipSeconds;
        for (const auto& [kind, expected] : c.displayable) {
            EXPECT_EQ(facade->CanBeDisplayed(static_cast<OfferTypeId>(kind)), expected)
                << c.name << ", kind " << kind;
        }
    }
}

TEST_F(PremiumOffers, TheSecondGenerationSendsThePlayerToTheKindThatFitsAndNeverLoops) {
    // Without no ads the extension sends to VIP with no ads, which opens its own dialog.
    EXPECT_EQ(Show(kVipV2), std::vector<std::string>{AskedFor(kVipV2NoAds, "VipV2OfferDialog")});
    EXPECT_EQ(Show(kVipV2NoAds),
              std::vector<std::string>{AskedFor(kVipV2NoAds, "VipV2OfferDialog")});

    // With no ads but no VIP, VIP with no ads is not displayable; asked all the same (its
    // object shown directly) it sends to the extension, through the facade.
    rig.premium.noAds = true;
    EXPECT_TRUE(Show(kVipV2NoAds).empty());
    {
        engine::LogCapture log;
        offers.Resolve<IOffersFactory>().CreateOffer(kVipV2NoAds)->ShowOffer();
        EXPECT_TRUE(log.Contains(AskedFor(kVipV2, "VipV2OfferDialog")));
        EXPECT_EQ(log.Count("Showing offer "), 1);
    }
    EXPECT_EQ(Show(kVipV2), std::vector<std::string>{AskedFor(kVipV2, "VipV2OfferDialog")});

    // VIP running and no ads: neither kind shows anything.
    rig.premium.vipSeconds = 3600.0;
    EXPECT_TRUE(Show(kVipV2).empty());
    EXPECT_TRUE(Show(kVipV2NoAds).empty());

    // VIP running without no ads: the extension is not displayable, so VIP with no ads shows.
    rig.premium.noAds = false;
    EXPECT_TRUE(Show(kVipV2).empty());
    EXPECT_EQ(Show(kVipV2NoAds),
              std::vector<std::string>{AskedFor(kVipV2NoAds, "VipV2OfferDialog")});
}

TEST_F(PremiumOffers, TheFirstGenerationOpensVipAloneOrNoAdsBesideVip) {
    EXPECT_EQ(Show(kVip), std::vector<std::string>{AskedFor(kVip, "VipOfferDialog")});
    EXPECT_EQ(Show(kNoAds),
              std::vector<std::string>{AskedFor(kNoAds, "NoAdsAndPremiumOfferDialog")});
}

}  // namespace premium_offers
}  // namespace game::offers_test
