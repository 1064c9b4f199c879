/*
 * Checks the views that sell premium, VIP and boost products: their texts, dialogs, cards and the
 * groups that choose which cards to show. The fixture binds the rig's services and a hand-set
 * offer facade into a child container, and each view is built dormant and injected from it. A test
 * sets what is displayable, owned or free, enables or sets up the view, then reads which objects
 * are active and which product a card holds. Purchases take two steps, a click that records a
 * request and an answer given by the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/dialogs/NoAdsAndPremiumOfferDialog.h"
#include "shop/offers/dialogs/PremiumTexts.h"
#include "shop/offers/dialogs/VipV2OfferDialog.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/ui/NoAdsGroup.h"
#include "shop/ui/PremiumAdSwitcher.h"
#include "shop/ui/PremiumCards.h"
#include "shop/ui/SpecialOfferCards.h"
#include "shop/ui/SpecialOfferGroup.h"
#include "support/ClosedSandwichOffer.h"
#include "tests/shop/offers/FeatureOffersRig.h"
#include "tests/shop/offers/ui/OfferUiRig.h"

namespace game::offers_ui_test {
namespace premium_views {

using offers_test::FeatureOffersRig;
using P = StoreProductTypeId;

// The modifier is a multiplier shown as its gain over 1, so 1.15 reads +15% and 2.0 reads +100%.
// NaN, infinity, zero and negatives cannot be shown that way; they give the default's +15% and an
// error naming the field.
TEST(PremiumTexts, RemoteNumbersAViewCannotShowFallBackToTheirDefaultsLogged) {
    struct LootCase {
        float modifier;
        const char* shown;
        bool logged;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const LootCase& c : std::vector<LootCase>{{1.15F, "<color=green>+15%</color>", false},
                                                   {2.0F, "<color=green>+100%</color>", false},
                                                   {nan, "<color=green>+15%</color>", true},
                                                   {inf, "<color=green>+15%</color>", true},
                                                   {0.0F, "<color=green>+15%</color>", true},
                                                   {-1.0F, "<color=green>+15%</color>", true}}) {
        RemoteGameConfig config;
        config.lootModifier = c.modifier;
        // A fresh capture for each row, so an error logged for one value cannot satisfy or spoil
        // the check of the next.
        engine::LogCapture log;
        EXPECT_EQ(premium_texts::LootBonusText(premium_texts::ShownLootModifier(config)), c.shown)
            << c.modifier;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "lootModifier"), c.logged) << c.modifier;
    }
    struct DaysCase {
        int seconds;
        int shown;
        bool logged;
    };
    // The default is 604800 seconds, seven days of 86400. A positive value that is not a whole
    // number of days, such as 100000 (one day, 3 h 46 min 40 s), is kept as it is; zero and
    // negatives are replaced and logged.
    for (const DaysCase& c : std::vector<DaysCase>{{604800, 604800, false},
                                                   {100000, 100000, false},
                                                   {0, 604800, true},
                                                   {-5, 604800, true}}) {
        AdvertismentBalance balance;
        balance.vipV2Seconds = c.seconds;
        engine::LogCapture log;
        EXPECT_EQ(premium_texts::ShownVipV2Seconds(balance), c.shown) << c.seconds;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "vipV2Seconds"), c.logged) << c.seconds;
    }
}

// Returns a borrowed pointer that does not keep the config alive, so callers use it at once. It is
// null if the card holds no config, and tests that dereference it rely on the card having been set
// up.
const StoreProductConfig* CardProduct(const OfferCardWidget& card) {
    return card.Config().get();
}

// Adds the boost, VIP and no-ads offers to the common test records. The offer types 32 and 33
// given here are the ones the group tests later make displayable by number.
std::vector<offers_test::ExtraRecord> ViewRecords() {
    std::vector<offers_test::ExtraRecord> records = offers_test::TestOffers();
    records.push_back({"Test Scavengers Boost", R"({"offerType": 6, "storeProductType": 6})"});
    records.push_back({"Test Triple Damage", R"({"offerType": 7, "storeProductType": 5})"});
    records.push_back({"Test Vip", R"({"offerType": 32, "storeProductType": 1})"});
    records.push_back({"Test No Ads", R"({"offerType": 33, "storeProductType": 3})"});
    return records;
}

// Offers displayable as the test says, served by the rig's offer services.
class ChosenOffers final : public IOfferFacade, public IOfferServices {
public:
    // Implements both interfaces, so a single object can be bound as the facade and as the source
    // of the offer services. It starts with nothing displayable.
    explicit ChosenOffers(FeatureOffersRig& rig) : rig_(rig) {}
    // Records the request without opening anything.
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    // Looks just at the set, not at purchases, saves or timers. Buying something therefore does
    // not change the answer; a test has to edit the set itself.
    bool CanBeDisplayed(OfferTypeId type) override { return displayable.contains(type); }
    IOffersTimeService& Time() override { return rig_.timing; }
    IOfferSaveService& Saves() override { return rig_.offerSaves; }
    IOfferInfoService& Info() override { return rig_.info; }

    std::set<OfferTypeId> displayable;
    std::vector<OfferTypeId> shown;

private:
    FeatureOffersRig& rig_;
};

using NoSandwich = test_support::ClosedSandwichOffer;

// The premium and boost views over the shipped products, in a UI scene with a store the test
// answers.
class PremiumViews : public OfferUiFixture {
protected:
    // The child container is bound to objects the fixture owns, so a test can change the rig's
    // premium state or the displayable set afterwards and the views see it. All bindings are made
    // before Build(), and views are injected after it.
    PremiumViews() : offers(rig), views(scope->CreateSubContainer()) {
        views->Bind<IConfigsService>().To<ConfigsService>().FromInstance(rig.configs.service);
        views->Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(rig.time);
        views->Bind<IOfferFacade>().To<ChosenOffers>().FromInstance(offers);
        views->Bind<IOfferServices>().To<ChosenOffers>().FromInstance(offers);
        views->Bind<IPremiumFacade>().To<offers_test::PremiumState>().FromInstance(rig.premium);
        views->Bind<IShopManager>().To<test_support::FakeShopManager>().FromInstance(rig.shop);
        views->Bind<IHarvestToolUpgrade>().To<offers_test::ToolAtLevel>().FromInstance(rig.tool);
        views->Bind<ISandwichOfferFacade>().To<NoSandwich>().FromInstance(sandwich);
        views->Build();
        // Distinct names for the two products, so a dialog header shows which product it was
        // opened with.
        uiTexts.texts["VIP_V2_NO_ADS_NAME"] = "VIP and no ads";
        uiTexts.texts["VIP_V2_EXTEND_NAME"] = "VIP extension";
    }

    // An object under the parent with what `build` adds, injected from the views' scope.
    template <typename Build>
    engine::GameObject& Add(const std::string& name, engine::RectTransform* parent, Build build) {
        // Held until the function returns, so the components are added and injected before the
        // guard is released. A null parent is passed for top-level views.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name, parent);
        build(*rect.gameObject());
        views->Instantiator().InjectGameObject(*rect.gameObject());
        return *rect.gameObject();
    }
    template <typename Card>
    Card& AddCard(const std::string& name, engine::RectTransform* parent) {
        // Filled in by the lambda, which Add runs before it returns, so the pointer is set by the
        // time the button is injected.
        Card* card = nullptr;
        engine::GameObject& object = Add(name, parent, [&](engine::GameObject& o) {
            card = o.AddComponent<Card>();
            card->purchaseButton =
                scene.AddRect(name + "Buy", o.GetComponent<engine::RectTransform>())
                    .gameObject()
                    ->template AddComponent<OfferPurchaseButton>();
        });
        // The button sits on a child object of its own and gets a separate injection call.
        views->Instantiator().InjectGameObject(*card->purchaseButton->gameObject());
        // Cards start hidden, so a card found active was switched on by the view under test or
        // explicitly by the test.
        object.SetActive(false);
        return *card;
    }
    engine::GameObject& AddObject(const std::string& name, engine::RectTransform* parent) {
        engine::GameObject& object = Add(name, parent, [](engine::GameObject&) {});
        object.SetActive(false);
        return object;
    }
    static bool Shown(const engine::Component& c) { return c.gameObject()->ActiveSelf(); }

    // Declared before `offers`, which refers to it, and before the container, so both are
    // destroyed while the rig still exists.
    FeatureOffersRig rig{offers_test::TestProducts(), ViewRecords()};
    ChosenOffers offers;
    NoSandwich sandwich;
    std::unique_ptr<engine::DiContainer> views;
};

// One dialog instance is opened for both products in turn, so the second case also proves that the
// art switched on by the first is taken down again.
TEST_F(PremiumViews, TheSecondGenerationDialogShowsTheArtOfItsProduct) {
    VipV2OfferDialog* dialog = nullptr;
    engine::GameObject& object = Add("VipV2OfferDialog", nullptr, [&](engine::GameObject& o) {
        o.AddComponent<engine::CanvasGroup>();
        dialog = o.AddComponent<VipV2OfferDialog>();
    });
    auto* rect = object.GetComponent<engine::RectTransform>();
    dialog->vipArt = &AddObject("VipArt", rect);
    dialog->noAdsArt = &AddObject("NoAdsArt", rect);
    dialog->noAdsInfo = &AddObject("NoAdsInfo", rect);
    dialog->headerText = scene.AddRect("Header", rect).gameObject()->AddComponent<engine::Text>();
    ui.Register(*dialog);
    // Left inactive after registration, so being active later is the work of Open().
    object.SetActive(false);

    struct Case {
        P product;
        bool noAdsArt;
        const char* header;
    };
    for (const Case& c : std::vector<Case>{{P::VipV2_NoAds, true, "VIP and no ads"},
                                           {P::VipV2_Extend, false, "VIP extension"}}) {
        dialog->Open(rig.configs.service.GetStoreProductConfigByType(c.product));
        EXPECT_TRUE(dialog->IsActive());
        EXPECT_EQ(dialog->noAdsArt->ActiveSelf(), c.noAdsArt);
        // The no-ads art and its info panel go together, and the VIP art is their opposite, so one
        // flag describes all three.
        EXPECT_EQ(dialog->noAdsInfo->ActiveSelf(), c.noAdsArt);
        EXPECT_EQ(dialog->vipArt->ActiveSelf(), !c.noAdsArt);
        EXPECT_EQ(dialog->headerText->GetText(), c.header);
        dialog->Close();
    }
}

// Exactly one of the two sets is active in each case. With VIP time left a time skip is free,
// while another rewarded action also needs rewards to be free; with no VIP time the skip is paid.
TEST_F(PremiumViews, TheSwitcherShowsTheFreeSetExactlyWhileTheActionIsFreeForVip) {
    PremiumAdSwitcher* switcher = nullptr;
    engine::GameObject& button = Add("AdButton", nullptr, [&](engine::GameObject& o) {
        switcher = o.AddComponent<PremiumAdSwitcher>();
    });
    auto* rect = button.GetComponent<engine::RectTransform>();
    engine::GameObject& free = AddObject("Free", rect);
    engine::GameObject& paid = AddObject("Paid", rect);
    switcher->enabledArray = {&free};
    switcher->disabledArray = {&paid};

    struct Case {
        bool isSkipTime;
        double vipSeconds;
        bool rewardsFree;
        bool free;
    };
    // Under the second VIP generation rewards are not free while skips are.
    for (const Case& c : std::vector<Case>{{true, 3600.0, false, true},
                                           {false, 3600.0, false, false},
                                           {false, 3600.0, true, true},
                                           {true, 0.0, false, false}}) {
        // The switcher evaluates when it is enabled, so the state is changed while the button is
        // off and read after it is turned on again.
        button.SetActive(false);
        switcher->isSkipTime = c.isSkipTime;
        rig.premium.vipSeconds = c.vipSeconds;
        rig.premium.rewardsFree = c.rewardsFree;
        button.SetActive(true);
        EXPECT_EQ(free.ActiveSelf(), c.free) << c.isSkipTime << c.vipSeconds << c.rewardsFree;
        EXPECT_EQ(paid.ActiveSelf(), !c.free);
    }
    // The last case left the button on a skip with the paid set showing. VIP time alone changes
    // nothing until the event is raised, and the button is not toggled, so the free set can come
    // just from the event.
    rig.premium.vipSeconds = 3600.0;
    rig.premium.vipPurchased.Raise();
    EXPECT_TRUE(free.ActiveSelf()) << "a VIP purchase re-evaluates at once";
}

TEST_F(PremiumViews, ABoostCardHidesOnlyAfterItsOwnSuccessfulPurchase) {
    offers.displayable = {OfferTypeId::TripleDamage};
    auto& card = AddCard<TripleDamageOfferWidget>("TripleDamage", nullptr);
    // The card starts hidden, so Setup() has to show it because its offer is displayable.
    card.Setup();
    ASSERT_TRUE(Shown(card));
    card.purchaseButton->ClickPerformed();
    ASSERT_EQ(store.requested, std::vector<P>{P::TripleDamage});
    store.Answer(PurchaseResult::PurchaseError);
    EXPECT_TRUE(Shown(card)) << "a failed purchase keeps the card";
    // Dismisses the message of the failed purchase before the second click.
    HideMessage();
    card.purchaseButton->ClickPerformed();
    store.Answer(PurchaseResult::Success);
    // The offer is still in the displayable set, so it is the successful purchase that hides the
    // card.
    EXPECT_FALSE(Shown(card));

    offers.displayable.clear();
    auto& scavengers = AddCard<ScavengersBoostOfferWidget>("Scavengers", nullptr);
    // Turned on by hand first; otherwise the card would still be hidden from its creation and the
    // check would prove nothing about Setup().
    scavengers.gameObject()->SetActive(true);
    scavengers.Setup();
    EXPECT_FALSE(Shown(scavengers)) << "not displayable";
}

// The premium group with all its cards and panels.
class PremiumGroup : public PremiumViews {
protected:
    // Builds the group inactive with each card and panel as a direct child. The order of creation
    // is the order in which ShownNow() lists them, so the expected lists below must follow it.
    PremiumGroup() {
        engine::GameObject& object = Add("NoAdsGroup", nullptr, [&](engine::GameObject& o) {
            o.AddComponent<engine::CanvasGroup>();
            group = o.AddComponent<NoAdsGroup>();
        });
        object.SetActive(false);
        auto* rect = object.GetComponent<engine::RectTransform>();
        group->vipHorizontal = &AddCard<VipOfferWidget>("VipHorizontal", rect);
        group->vipVertical = &AddCard<VipOfferWidget>("VipVertical", rect);
        group->noAdsVertical = &AddCard<PremiumShopWidget>("NoAdsVertical", rect);
        group->vipV2Widget = &AddCard<VipV2OfferWidget>("VipV2", rect);
        group->vipV2NoAdsWidget = &AddCard<VipV2OfferWidget>("VipV2NoAds", rect);
        group->premiumAdsPurchasedObject = &AddObject("Purchased", rect);
        group->vipV2PurchasedWidget = &AddObject("V2Purchased", rect);
        // A child of the card and not of the group, so it does not appear among the shown parts.
        group->vipV2Widget->skipTimersText =
            scene.AddRect("Skip", group->vipV2Widget->GetRectTransform())
                .gameObject()
                ->AddComponent<engine::Text>();
        uiTexts.texts["SKIP_ALL_TIMERS_VIP"] = "skip";
    }

    // The names of the shown cards and panels, after the group was enabled.
    std::vector<std::string> ShownParts() {
        // Switched off first, so that turning it on is a real change and makes the group choose
        // its cards afresh even if it was already active.
        group->gameObject()->SetActive(false);
        group->gameObject()->SetActive(true);
        return ShownNow();
    }
    // Reads the direct children without toggling the group, which lets a test tell a rebuild
    // caused by an event from one caused by enabling.
    std::vector<std::string> ShownNow() const {
        std::vector<std::string> shown;
        const engine::Transform* parent = group->transform();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            // Looks at each child's own flag, so the result does not depend on whether the group
            // or its parents are active.
            if (parent->GetChild(i)->gameObject()->ActiveSelf()) {
                shown.push_back(parent->GetChild(i)->gameObject()->Name());
            }
        }
        return shown;
    }

    NoAdsGroup* group = nullptr;
};

using Parts = std::vector<std::string>;

// Walks through three states: both offers open give two vertical cards; VIP owned with just its
// own offer left gives one horizontal card that sells the extension; nothing left gives the
// purchased panel.
TEST_F(PremiumGroup, TheFirstGenerationShowsWhatIsLeftToBuy) {
    offers.displayable = {OfferTypeId{32}, OfferTypeId{33}};
    EXPECT_EQ(ShownParts(), (Parts{"VipVertical", "NoAdsVertical"}));
    EXPECT_EQ(CardProduct(*group->vipVertical)->type, P::Vip);
    EXPECT_EQ(CardProduct(*group->noAdsVertical)->type, P::NoAds);

    offers.displayable = {OfferTypeId{32}};
    // Ownership is held by the store and not by the displayable set, so both are changed to
    // describe a player who has bought VIP once.
    store.owned.insert(P::Vip);
    EXPECT_EQ(ShownParts(), (Parts{"VipHorizontal"}));
    EXPECT_EQ(CardProduct(*group->vipHorizontal)->type, P::Vip_Extend) << "VIP bought once";

    offers.displayable.clear();
    EXPECT_EQ(ShownParts(), (Parts{"Purchased"}));
}

TEST_F(PremiumGroup, TheSecondGenerationShowsItsCardsAndRebuildsAfterAPurchase) {
    // Set before the group is enabled, because the flag decides which generation of cards it
    // picks.
    rig.configs.remote.config.enableVipV2 = true;
    // The first generation's offers stay displayable on purpose: none of their cards may appear
    // under the second. Of the two new offers the one with no ads takes precedence, so a single
    // card is shown.
    offers.displayable = {OfferTypeId{32}, OfferTypeId{33}, OfferTypeId::VipV2,
                          OfferTypeId::VipV2_NoAds};
    EXPECT_EQ(ShownParts(), (Parts{"VipV2NoAds"}));
    EXPECT_EQ(CardProduct(*group->vipV2NoAdsWidget)->type, P::VipV2_NoAds);

    offers.displayable = {OfferTypeId::VipV2};
    // The event is raised directly, with the displayable set already changed, and the result is
    // read through ShownNow() so that enabling cannot be what refreshed the group.
    store.purchased.Raise(P::VipV2_NoAds);
    EXPECT_EQ(ShownNow(), (Parts{"VipV2"})) << "the purchase event rebuilds the group";
    // The plain second-generation card sells the extension product, not the one with no ads.
    EXPECT_EQ(CardProduct(*group->vipV2Widget)->type, P::VipV2_Extend);
    EXPECT_EQ(group->vipV2Widget->skipTimersText->GetText(), "skip");

    offers.displayable.clear();
    // With nothing left to buy this generation has its own panel, distinct from the first
    // generation's "Purchased".
    EXPECT_EQ(ShownParts(), (Parts{"V2Purchased"}));
}

TEST_F(PremiumViews, BuyingACardOfTheNoAdsDialogClosesIt) {
    NoAdsAndPremiumOfferDialog* dialog = nullptr;
    engine::GameObject& object =
        Add("NoAdsAndPremiumOfferDialog", nullptr, [&](engine::GameObject& o) {
            o.AddComponent<engine::CanvasGroup>();
            dialog = o.AddComponent<NoAdsAndPremiumOfferDialog>();
        });
    auto* rect = object.GetComponent<engine::RectTransform>();
    dialog->noAdsPack = &AddCard<PremiumPopupWidget>("NoAds", rect);
    dialog->vipPack = &AddCard<PremiumPopupWidget>("Vip", rect);
    // AddCard leaves cards hidden, so both are switched on here for the dialog to present them.
    dialog->noAdsPack->gameObject()->SetActive(true);
    dialog->vipPack->gameObject()->SetActive(true);
    ui.Register(*dialog);
    object.SetActive(false);

    // The displayable set is empty here, yet the dialog opens and both cards receive their
    // products, so this path does not depend on it.
    dialog->Setup();
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(CardProduct(*dialog->noAdsPack)->type, P::NoAds);
    EXPECT_EQ(CardProduct(*dialog->vipPack)->type, P::Vip);
    dialog->noAdsPack->purchaseButton->ClickPerformed();
    store.Answer(PurchaseResult::PurchaseError);
    // A failed purchase must leave the dialog open for another try; the later success on the same
    // card is what closes it.
    EXPECT_TRUE(dialog->IsActive());
    HideMessage();
    dialog->noAdsPack->purchaseButton->ClickPerformed();
    store.Answer(PurchaseResult::Success);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(PremiumViews, TheSpecialOffersGroupHidesWithoutAnOfferAndComesBackOnItsPageOpening) {
    SpecialOfferGroup* group = nullptr;
    engine::GameObject& object = Add("SpecialOffersGroup", nullptr, [&](engine::GameObject& o) {
        o.AddComponent<engine::CanvasGroup>();
        group = o.AddComponent<SpecialOfferGroup>();
    });
    auto* rect = object.GetComponent<engine::RectTransform>();
    group->tripleDamage = &AddCard<TripleDamageOfferWidget>("TripleDamage", rect);
    group->scavengersBoost = &AddCard<ScavengersBoostOfferWidget>("Scavengers", rect);
    object.SetActive(false);

    // Enabling makes the group look for offers, and finding none it switches its own object off
    // again, so it is inactive as soon as this call returns.
    object.SetActive(true);
    EXPECT_FALSE(object.ActiveSelf()) << "nothing to offer";

    offers.displayable = {OfferTypeId::TripleDamage};
    // The group has hidden itself, so it is brought back by a direct call, as its page does on
    // opening. Only the card whose offer is displayable comes on with it.
    group->UpdateView();
    ASSERT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(Shown(*group->tripleDamage));
    EXPECT_FALSE(Shown(*group->scavengersBoost));

    offers.displayable.clear();
    // No event or explicit update follows the change; a single frame is enough for the visible
    // group to find its offer gone and hide.
    scene.Step();
    EXPECT_FALSE(object.ActiveSelf()) << "checked every frame";
}

}  // namespace premium_views
}  // namespace game::offers_ui_test
