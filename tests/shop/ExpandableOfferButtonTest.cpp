#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "shop/ExpandableOfferButton.h"
#include "shop/ExpandableOfferEntries.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferSaveService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/IOffersTimeService.h"
#include "support/FakeStore.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/shop/offers/FeatureOffersRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {
namespace {

// A newly received offer goes first only until its entry is switched off.
TEST(ExpandableOfferButtonTest, TheFirstPlaceEndsWhenTheEntryIsDisabled) {
    engine::UiTestScene scene;
    engine::RectTransform& rect = scene.AddRect("Entry");
    auto* entry = rect.gameObject()->AddComponent<ExpandableOfferButton>();
    entry->Setup(OfferTypeId::Radio);
    entry->SetAsFirstElement();
    ASSERT_EQ(entry->Order(), ExpandableOfferButton::FIRST_ELEMENT_PRIORITY);

    rect.gameObject()->SetActive(false);
    EXPECT_EQ(entry->Order(), 0);
    rect.gameObject()->SetActive(true);
    EXPECT_EQ(entry->Order(), 0);
}

// The minutes are truncated toward zero and the sum never leaves the int range (an offer long
// run out under the first place would wrap round to the end of the panel).
TEST(ExpandableOfferButtonTest, TheOrderIsThePriorityPlusTheWholeMinutesLeftWithinTheIntRange) {
    struct Case {
        int priority;
        double minutes;
        int order;
    };
    const int first = ExpandableOfferButton::FIRST_ELEMENT_PRIORITY;
    for (const Case& c : std::vector<Case>{{0, 300.0, 300},
                                           {0, 90.9, 90},
                                           {0, -30.5, -30},
                                           {first, 1440.0, first + 1440},
                                           {first, -3.0, INT_MIN},
                                           {first, -5000000.0, INT_MIN},
                                           {0, 1.0e10, INT_MAX}}) {
        EXPECT_EQ(
            ExpandableOfferButton::OrderFor(c.priority, engine::TimeSpan::FromMinutes(c.minutes)),
            c.order)
            << c.priority << " + " << c.minutes;
    }
}

// Offers with the time left the test gives; displayable as the test says.
class MinutesLeft final : public IOffersTimeService {
public:
    engine::TimeSpan GetTimeLeft(OfferTypeId type) override {
        const auto found = minutes.find(static_cast<int>(type));
        return engine::TimeSpan::FromMinutes(found != minutes.end() ? found->second : 0.0);
    }
    bool IsTimeDepleted(OfferTypeId) override { return false; }
    std::vector<std::shared_ptr<const OfferConfig>> GetActiveLimitedOffers() override { return {}; }

    std::map<int, double> minutes;
};

class TimedOffers final : public IOfferFacade, public IOfferServices {
public:
    explicit TimedOffers(offers_test::FeatureOffersRig& rig)
        : minutesLeft(time_.minutes), rig_(rig) {}
    void ShowOffer(OfferTypeId type) override { shown.push_back(static_cast<int>(type)); }
    bool CanBeDisplayed(OfferTypeId type) override {
        return displayable.contains(static_cast<int>(type));
    }
    IOffersTimeService& Time() override { return time_; }
    IOfferSaveService& Saves() override { return rig_.offerSaves; }
    IOfferInfoService& Info() override { return rig_.info; }

    std::set<int> displayable;
    std::vector<int> shown;

private:
    MinutesLeft time_;

public:
    std::map<int, double>& minutesLeft;

private:
    offers_test::FeatureOffersRig& rig_;
};

// The HUD's offer panel with the entries each test adds, over the shipped offer records.
class OfferPanel : public game::testing::UiFixture {
protected:
    OfferPanel() : offers(rig), entries(container.CreateSubContainer()) {
        entries->Bind<IOfferFacade>().To<TimedOffers>().FromInstance(offers);
        entries->Bind<IOfferServices>().To<TimedOffers>().FromInstance(offers);
        entries->Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(store);
        entries->Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        entries->Bind<IPremiumFacade>().To<offers_test::PremiumState>().FromInstance(rig.premium);
        entries->Bind<IBannerState>().To<offers_test::PremiumState>().FromInstance(rig.premium);
        entries->Build();
        configs.service.Load();
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("OfferPanel");
        panel = rect.gameObject()->AddComponent<ExpandableWidget>();
        panel->widgetRect = &rect;
        content = &scene.AddRect("Content", &rect);
        entries->Instantiator().InjectGameObject(*rect.gameObject());
    }

    // The entries let go of the services while these still live.
    ~OfferPanel() override { panel->gameObject()->SetActive(false); }

    template <typename Entry>
    Entry& Add(const std::string& name) {
        Entry* entry = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect(name, content);
            entry = rect.gameObject()->AddComponent<Entry>();
            entries->Instantiator().InjectGameObject(*rect.gameObject());
        }
        panel->Add(*entry);  // as the HUD's offer panel adds the entries it makes
        return *entry;
    }
    ExpandableOfferButton& AddOffer(const std::string& name, int kind, double minutes) {
        offers.displayable.insert(kind);
        offers.minutesLeft[kind] = minutes;
        auto& entry = Add<ExpandableOfferButton>(name);
        entry.expireLabel =
            scene.AddRect(name + "Label", entry.GetComponent<engine::RectTransform>())
                .gameObject()
                ->AddComponent<engine::CanvasGroup>();
        return entry;
    }
    // The panel's entries in order, shown ones only.
    std::vector<std::string> Shown() {
        panel->UpdateView();
        std::vector<std::string> names;
        for (IExpandableElement* element : panel->Elements()) {
            if (element->IsActive()) {
                names.push_back(element->ElementTransform()->gameObject()->Name());
            }
        }
        return names;
    }
    static bool LabelShown(const ExpandableOfferButton& entry) {
        return entry.expireLabel->gameObject()->ActiveSelf();
    }

    offers_test::FeatureOffersRig rig{offers_test::TestProducts(), offers_test::TestOffers()};
    config_test::ServiceRig configs;
    TimedOffers offers;
    test_support::FakeStore store;
    std::unique_ptr<engine::DiContainer> entries;
    ExpandableWidget* panel = nullptr;
    engine::RectTransform* content = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(OfferPanel, RunningOffersSortByMinutesLeftAndWarnInTheirLastTwoHours) {
    auto& radio = AddOffer("Radio", 14, 300.0);
    auto& garage = AddOffer("Garage", 13, 90.0);
    radio.Setup(OfferTypeId{14});
    garage.Setup(OfferTypeId{13});
    EXPECT_EQ(Shown(), (Names{"Garage", "Radio"}));
    EXPECT_TRUE(LabelShown(garage));
    EXPECT_FALSE(LabelShown(radio));

    offers.minutesLeft[14] = 120.0;
    radio.Tick();
    EXPECT_TRUE(LabelShown(radio)) << "two hours left, inclusive";
    offers.displayable.erase(13);
    garage.Tick();
    EXPECT_EQ(Shown(), (Names{"Radio"})) << "an offer that can no longer be shown hides";
}

TEST_F(OfferPanel, ANewOfferGoesFirstUntilDisabledAndTheFixedEntriesKeepTheirPlaces) {
    offers.displayable = {8, 33};
    auto& noAds = Add<NoAdsExpandableOfferButton>("NoAds");
    auto& loot = Add<ExpandableIncreaseLootOfferButton>("Loot");
    auto& soon = AddOffer("Soon", 13, 10.0);
    auto& fresh = AddOffer("Fresh", 14, 1440.0);
    soon.Setup(OfferTypeId{13});
    fresh.Setup(OfferTypeId{14});
    fresh.SetAsFirstElement();
    EXPECT_EQ(Shown(), (Names{"Fresh", "Loot", "Soon", "NoAds"}));

    fresh.gameObject()->SetActive(false);
    fresh.gameObject()->SetActive(true);
    fresh.Tick();
    EXPECT_EQ(Shown(), (Names{"Loot", "Soon", "Fresh", "NoAds"}));
    (void)noAds;
    (void)loot;
}

TEST_F(OfferPanel, TheIncreasedLootEntryShowsTheBonusAndGoesWithItsPurchase) {
    offers.displayable = {8};
    auto& loot = Add<ExpandableIncreaseLootOfferButton>("Loot");
    loot.multiplierText = scene.AddRect("Multiplier", loot.GetComponent<engine::RectTransform>())
                              .gameObject()
                              ->AddComponent<engine::Text>();
    loot.UpdateView();
    EXPECT_EQ(loot.multiplierText->GetText(), "<color=green>+15%</color>");
    loot.ClickPerformed();
    EXPECT_EQ(offers.shown, std::vector<int>{8});

    store.purchased.Raise(StoreProductTypeId::TripleDamage);
    EXPECT_EQ(Shown(), (Names{"Loot"})) << "another product changes nothing";
    offers.displayable.clear();
    store.purchased.Raise(StoreProductTypeId::IncreasedLoot);
    EXPECT_EQ(Shown(), Names{});
}

TEST_F(OfferPanel, BuyingNoAdsHidesItsEntryAndBringsVipWhichItsOwnPurchaseHides) {
    offers.displayable = {32, 33};
    Add<NoAdsExpandableOfferButton>("NoAds");
    auto& vip = Add<VipExpandableOfferButton>("Vip");
    vip.UpdateView();
    EXPECT_EQ(Shown(), (Names{"NoAds"})) << "VIP waits for no ads";

    rig.premium.noAds = true;
    offers.displayable = {32};
    rig.premium.noAdsPurchased.Raise();
    EXPECT_EQ(Shown(), (Names{"Vip"}));

    rig.premium.vipPurchased.Raise();
    EXPECT_EQ(Shown(), Names{});
}

TEST_F(OfferPanel, WithTheSecondGenerationOnThePremiumEntriesShowItsKinds) {
    configs.service.RemoteGameConfig().enableVipV2 = true;
    rig.premium.noAds = true;
    offers.displayable = {39, 40};
    auto& noAds = Add<NoAdsExpandableOfferButton>("NoAds");
    auto& vip = Add<VipExpandableOfferButton>("Vip");
    vip.UpdateView();
    const Names shown = Shown();
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()),
              (std::set<std::string>{"NoAds", "Vip"}));
    noAds.ClickPerformed();
    vip.ClickPerformed();
    EXPECT_EQ(offers.shown, (std::vector<int>{40, 39}));
}

TEST_F(OfferPanel, AnEntryWhoseOfferHasNoConfigurationHidesLoggedOnce) {
    // Every shipped kind has a record, so the entry names a kind none can have.
    class UnconfiguredEntry final : public BoostOfferEntry {
    protected:
        OfferTypeId Offer() const override { return OfferTypeId::Unknown; }
        StoreProductTypeId Product() const override { return StoreProductTypeId::ScavengersBoost; }
    };
    offers.displayable = {0};
    engine::LogCapture log;
    auto& entry = Add<UnconfiguredEntry>("Unconfigured");
    entry.UpdateView();
    entry.UpdateView();
    EXPECT_EQ(Shown(), Names{});
    EXPECT_EQ(log.Count("has no configuration"), 1);
}

}  // namespace
}  // namespace game
