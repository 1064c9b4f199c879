/*
 * Opens the weekly, expedition and enhancer pack groups over configured offer records and checks
 * which packs they show, in what order and on which page. A shared fixture binds the doubles,
 * builds widgets on request through a pool and makes each group closed, so a test first says what
 * is displayable, owned or unlocked and then activates the group. A purchase takes two steps: Buy
 * clicks the button, and store.Answer delivers the result that makes the group rebuild. Between
 * the two a test changes the offers or the owned products, because the rebuild reads them. The
 * pool's counters tell reused widgets from new ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/ui/EnhancerPackButton.h"
#include "shop/ui/EnhancerPacksWidget.h"
#include "shop/ui/EnhancerShopGroup.h"
#include "shop/ui/ExpeditionPackButton.h"
#include "shop/ui/ExpeditionPackGroup.h"
#include "shop/ui/WeeklyOfferGroup.h"
#include "shop/ui/WeeklyOfferPack.h"
#include "shop/ui/pagination/HorizontalPagination.h"
#include "support/FakeShopManager.h"
#include "support/FakeTimeService.h"
#include "support/NullUiPool.h"
#include "tests/shop/offers/OffersRig.h"
#include "tests/shop/offers/ui/OfferUiRig.h"
#include "tests/shop/offers/ui/OfferWidgetDoubles.h"

namespace game::offers_ui_test {
namespace pack_groups {

using P = StoreProductTypeId;
using T = OfferTypeId;

// These values are the offerType numbers of the expedition records in Offers(), and the two have
// to be changed together.
constexpr T kVacation{26};
constexpr T kMall{27};
constexpr T kMilitary{29};
constexpr T kMuseum{30};

// The kinds the test says can be displayed.
class ShownOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId) override {}
    bool CanBeDisplayed(OfferTypeId type) override { return shown.contains(type); }
    // Empty at first, so no pack is displayable until a test adds its kind. Erasing a kind plays
    // the part of a purchase limit being reached.
    std::set<OfferTypeId> shown;
};

class Unlocks final : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override { return unlocked.contains(feature); }
    std::set<FeatureTypeId> unlocked;
};

// The clock of the weekly timer: as many days as asked for.
class PeriodClock final : public test_support::FakeTimeService {
public:
    // Returns the whole period instead of a remainder and notes the days, so a test can check
    // which period a timer asked for and how often.
    engine::TimeSpan GetTimeUntilResetV2(int days) override {
        asked.push_back(days);
        return engine::TimeSpan::FromDays(days);
    }
    std::vector<int> asked;
};

// Makes each widget the test's builder gives for an address, parks what is put back and hands
// parked ones out again.
class BuildingPool final : public test_support::NullUiPool {
public:
    using Builder = std::function<engine::Component*(const std::string&, engine::Transform*)>;

    // No parent is given here, so a parked widget taken this way stays under the parent it had.
    Taken TakeByAddress(std::string path, const ComponentKind&,
                        engine::CancellationToken) override {
        return Taken::FromResult(Give(path, nullptr));
    }
    Taken TakeWidgetByAddress(std::string path, engine::Transform& parent,
                              const ComponentKind&) override {
        return Taken::FromResult(Give(path, &parent));
    }
    // Takes back what this pool has made and ignores null and anything else. The widget is
    // switched off and parked under the address it was made for, ready for the next request for
    // that address.
    void PutComponent(engine::Component* item) override {
        if (item == nullptr || !addresses_.contains(item)) {
            return;
        }
        ++puts;
        item->gameObject()->SetActive(false);
        auto& parked = parked_[addresses_[item]];
        // A widget put back twice is parked once; otherwise two later requests would receive the
        // same object.
        if (std::find(parked.begin(), parked.end(), item) == parked.end()) {
            parked.push_back(item);
        }
    }

    Builder build;
    std::vector<std::string> taken;
    int created = 0;
    int puts = 0;

private:
    // Hands out the widget that has been parked longest for the address, or builds one if none is
    // parked. Each request is noted in taken, while created grows for new widgets alone, so a
    // rebuild from parked widgets raises the first and not the second.
    engine::Component* Give(const std::string& path, engine::Transform* parent) {
        taken.push_back(path);
        auto& parked = parked_[path];
        if (!parked.empty()) {
            engine::Component* reused = parked.front();
            parked.erase(parked.begin());
            if (parent != nullptr) {
                // The parent is set before the widget is switched on, so it becomes active in its
                // new place.
                reused->transform()->SetParent(parent, false);
            }
            reused->gameObject()->SetActive(true);
            return reused;
        }
        engine::Component* made = build(path, parent);
        // An address the builder does not know gives null, which is neither counted nor
        // remembered, and the caller receives the null.
        if (made != nullptr) {
            addresses_[made] = path;
            ++created;
        }
        return made;
    }

    std::map<std::string, std::vector<engine::Component*>> parked_;
    // Remembers the address of each widget made, which PutComponent needs since it is given the
    // widget alone.
    std::map<engine::Component*, std::string> addresses_;
};

// The type numbers tie these products to storeProductType in Offers(). Type 65 is absent on
// purpose: the museum offer points at it and so has no product. The identifiers matter as well,
// because the tests recognise pages and enhancer buttons by them.
std::vector<offers_test::ExtraRecord> Products() {
    return {
        {"Test Scrap Pack", R"({"type": 61, "identifier": "test.scrap", "name": "SCRAP_PACK"})"},
        {"Test Great Pack", R"({"type": 62, "identifier": "test.great"})"},
        {"Test Perk Pack", R"({"type": 63, "identifier": "test.perk"})"},
        {"Test Powerful Pack", R"({"type": 64, "identifier": "test.powerful"})"},
        {"Test Mall Pack", R"({"type": 47, "identifier": "test.mall"})"},
        {"Test Vacation Pack", R"({"type": 46, "identifier": "test.vacation"})"},
        {"Test Military Pack", R"({"type": 49, "identifier": "test.military"})"},
        {"Test Goods 1", R"({"type": 8, "identifier": "test.goods_1"})"},
        {"Test Goods 2", R"({"type": 9, "identifier": "test.goods_2"})"},
        {"Test Goods 3", R"({"type": 10, "identifier": "test.goods_3"})"},
        {"Test Premium 1", R"({"type": 13, "identifier": "test.premium_1"})"},
        {"Test Charms 1", R"({"type": 18, "identifier": "test.charms_1"})"},
    };
}

// The offers of all three groups: weekly ones name a view, expedition ones name a zone, and the
// last three belong to the enhancer columns. The goods offer lists three products, 8, 9 and 10,
// and its column offers the first one not yet owned.
std::vector<offers_test::ExtraRecord> Offers() {
    return {
        {"Test Scrap", R"({"offerType": 35, "storeProductType": 61,
                           "weeklyOfferSetup": {"viewPrefab": "ScrapView"}})"},
        {"Test Great", R"({"offerType": 36, "storeProductType": 62,
                           "weeklyOfferSetup": {"viewPrefab": "GreatView"}})"},
        {"Test Perk", R"({"offerType": 37, "storeProductType": 63,
                          "weeklyOfferSetup": {"viewPrefab": "PerkView"}})"},
        {"Test Powerful", R"({"offerType": 38, "storeProductType": 64,
                              "weeklyOfferSetup": {"viewPrefab": "PowerfulView"}})"},
        // Zones 3, 0 and 1 in this order.
        {"Test Military", R"({"offerType": 29, "storeProductType": 49,
                              "expeditionSetup": {"requiresExpeditionZone": 3}})"},
        {"Test Vacation", R"({"offerType": 26, "storeProductType": 46,
                              "expeditionSetup": {"requiresExpeditionZone": 0}})"},
        {"Test Mall", R"({"offerType": 27, "storeProductType": 47,
                          "expeditionSetup": {"requiresExpeditionZone": 1}})"},
        // Its product is not configured.
        {"Test Museum", R"({"offerType": 30, "storeProductType": 65,
                            "expeditionSetup": {"requiresExpeditionZone": 4}})"},
        {"Test Goods", R"({"offerType": 1, "hasMultipleProductTypes": true,
                           "storeProductTypes": [8, 9, 10]})"},
        {"Test Premium", R"({"offerType": 2, "storeProductType": 13})"},
        {"Test Charms", R"({"offerType": 3, "storeProductType": 18})"},
    };
}

// The three pack groups over the offer rig's records, with the packs made by the test's pool.
class PackGroups : public OfferUiFixture {
protected:
    // The offer records are a parameter so that a derived fixture can change one of them before
    // the rig is built from them.
    explicit PackGroups(const std::vector<offers_test::ExtraRecord>& offerRecords = Offers())
        : rig(Products(), offerRecords), services(rig), groupScope(scope->CreateSubContainer()) {
        groupScope->Bind<IConfigsService>().FromInstance(rig.configs.service);
        groupScope->Bind<IOfferFacade>().To<ShownOffers>().FromInstance(offers);
        groupScope->Bind<IOfferServices>().To<RigServices>().FromInstance(services);
        groupScope->Bind<IUiPool>().To<BuildingPool>().FromInstance(pool);
        groupScope->Bind<ITimeService>().To<PeriodClock>().FromInstance(clock);
        groupScope->Bind<IFeatureUnlocks>().To<Unlocks>().FromInstance(unlocks);
        groupScope->Bind<IShopManager>().To<test_support::FakeShopManager>().FromInstance(shop);
        groupScope->Build();
        // Has to be set before a group opens, since calling an empty std::function throws.
        pool.build = [this](const std::string& path, engine::Transform* parent) {
            return Build(path, parent);
        };
        // The scrap pack's name is in mixed case on purpose: its label is expected in capitals.
        uiTexts.texts = {{"RESETS_IN", "resets in"}, {"SCRAP_PACK", "Scrap pack"}};
    }

    // Builds in the test's scope and wakes the object under the parent.
    template <typename Add>
    engine::GameObject& MakeIn(const std::string& name, engine::RectTransform* parent, Add add) {
        // Held until the function returns, so the components get their fields and their injected
        // services before they wake. Injection comes after add because it has to find the
        // components already on the object.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name, parent);
        add(*rect.gameObject());
        groupScope->Instantiator().InjectGameObject(*rect.gameObject());
        return *rect.gameObject();
    }
    // A null transform stays null through the cast, which places the new object at the root.
    static engine::RectTransform* RectOf(engine::Transform* transform) {
        return dynamic_cast<engine::RectTransform*>(transform);
    }
    OfferPurchaseButton* AddBuyButton(engine::GameObject& page) {
        return scene
            .AddImageRect("Buy", {0, 0}, {100, 50}, page.GetComponent<engine::RectTransform>())
            .gameObject()
            ->AddComponent<OfferPurchaseButton>();
    }
    // Maps an address to a widget with the parts the groups touch. Weekly views and expedition
    // pages are made under the parent they are given; the two enhancer kinds are made at the root,
    // whatever the parent. An unknown address gives null.
    engine::Component* Build(const std::string& path, engine::Transform* parent) {
        if (path == "ScrapView" || path == "GreatView" || path == "PerkView" ||
            path == "PowerfulView") {
            WeeklyOfferPack* pack = nullptr;
            MakeIn(path, RectOf(parent), [&](engine::GameObject& object) {
                // The pages get a real size, as they are laid out side by side in the pager's
                // holder.
                object.GetComponent<engine::RectTransform>()->SetSizeDelta({400, 600});
                pack = object.AddComponent<WeeklyOfferPack>();
                pack->canvasGroup = object.AddComponent<engine::CanvasGroup>();
                pack->labelText =
                    scene.AddRect("Label", object.GetComponent<engine::RectTransform>())
                        .gameObject()
                        ->AddComponent<engine::Text>();
                pack->purchaseButton = AddBuyButton(object);
            });
            return pack;
        }
        if (path == "Prefabs/UI/ExpeditionPackButton") {
            ExpeditionPackButton* page = nullptr;
            MakeIn("ExpeditionPack", RectOf(parent), [&](engine::GameObject& object) {
                object.GetComponent<engine::RectTransform>()->SetSizeDelta({400, 600});
                page = object.AddComponent<ExpeditionPackButton>();
                page->canvasGroup = object.AddComponent<engine::CanvasGroup>();
                page->purchaseButton = AddBuyButton(object);
            });
            return page;
        }
        if (path == "Prefabs/UI/EnhancerPack") {
            EnhancerPacksWidget* column = nullptr;
            MakeIn("EnhancerColumn", nullptr, [&](engine::GameObject& object) {
                column = object.AddComponent<EnhancerPacksWidget>();
            });
            return column;
        }
        if (path == "Prefabs/UI/EnhancerPackButton") {
            EnhancerPackButton* button = nullptr;
            MakeIn("EnhancerPackButton", nullptr, [&](engine::GameObject& object) {
                button = object.AddComponent<EnhancerPackButton>();
                button->offerPurchaseButton = AddBuyButton(object);
            });
            return button;
        }
        return nullptr;
    }
    // A group of kind G with a pager and a no-offers panel, closed until the test opens it.
    template <typename G>
    G& MakeGroup(const std::string& name) {
        G* group = nullptr;
        engine::GameObject& object = MakeIn(name, nullptr, [&](engine::GameObject& made) {
            made.AddComponent<engine::CanvasGroup>();
            group = made.AddComponent<G>();
            // The branches are decided at compile time because the group types have different
            // fields: an enhancer group has columns in place of a pager, so assigning its
            // pagination would not compile.
            if constexpr (!std::is_same_v<G, EnhancerShopGroup>) {
                MakePager(made, *group);
            }
            engine::RectTransform& panel =
                scene.AddRect("NoMoreOffers", made.GetComponent<engine::RectTransform>());
            if constexpr (std::is_same_v<G, WeeklyOfferGroup>) {
                group->noMoreOffersObject = panel.gameObject();
                group->refreshTimerText =
                    scene.AddRect("Timer", made.GetComponent<engine::RectTransform>())
                        .gameObject()
                        ->AddComponent<engine::Text>();
            }
            if constexpr (std::is_same_v<G, EnhancerShopGroup>) {
                group->noMoreOffers = panel.gameObject();
                group->content =
                    &scene.AddRect("Columns", made.GetComponent<engine::RectTransform>());
            }
            // Switched off while the object is still dormant, so the group does not open before
            // the test has set up its offers.
            made.SetActive(false);
        });
        (void)object;
        return *group;
    }
    template <typename G>
    void MakePager(engine::GameObject& owner, G& group) {
        engine::RectTransform& rect =
            scene.AddRect("Pagination", owner.GetComponent<engine::RectTransform>());
        // Kept in the fixture as well as in the group, because the page helpers read it. With an
        // enhancer group it stays null, so those helpers are not for its tests.
        pager = rect.gameObject()->AddComponent<HorizontalPagination>();
        engine::RectTransform& holder = scene.AddRect("Holder", &rect);
        pager->horizontalLayoutGroup =
            holder.gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        pager->packHolderRect = &holder;
        group.pagination = pager;
    }

    template <typename Page>
    std::vector<std::string> PageNames() const {
        std::vector<std::string> names;
        for (Page* page : pager->GetElements<Page>()) {
            // A null element is listed as "?", so a comparison shows it in its place.
            names.push_back(page != nullptr ? page->gameObject()->Name() : "?");
        }
        return names;
    }
    // Only clicks. The result is still open afterwards, which leaves the test room to change
    // offers or ownership before store.Answer.
    static void Buy(OfferPurchaseButton* button) { button->ClickPerformed(); }

    offers_test::OffersRig rig;
    RigServices services;
    ShownOffers offers;
    BuildingPool pool;
    PeriodClock clock;
    Unlocks unlocks;
    test_support::FakeShopManager shop;
    std::unique_ptr<engine::DiContainer> groupScope;
    HorizontalPagination* pager = nullptr;
};

// --- weekly packs ---

class WeeklyPacks : public PackGroups {
protected:
    explicit WeeklyPacks(const std::vector<offers_test::ExtraRecord>& offerRecords = Offers())
        : PackGroups(offerRecords), group(MakeGroup<WeeklyOfferGroup>("WeeklyOffersGroup")) {}
    std::vector<T> PageKinds() const {
        std::vector<T> kinds;
        for (WeeklyOfferPack* pack : pager->GetElements<WeeklyOfferPack>()) {
            kinds.push_back(pack != nullptr ? pack->OfferType() : T::Unknown);
        }
        return kinds;
    }
    // Gives null if no page shows the kind, and Buy does not check for that, so ask for a kind
    // that is on a page.
    OfferPurchaseButton* BuyButtonOf(T kind) const {
        for (WeeklyOfferPack* pack : pager->GetElements<WeeklyOfferPack>()) {
            if (pack->OfferType() == kind) {
                return pack->purchaseButton.Get();
            }
        }
        return nullptr;
    }
    bool PanelShown() const { return group.noMoreOffersObject.Get()->ActiveSelf(); }

    WeeklyOfferGroup& group;
};

// The expected order is neither that of the set nor that of the records, where the perk pack
// stands before the powerful one.
TEST_F(WeeklyPacks, TheDisplayablePacksArePagedInTheTablesOrder) {
    offers.shown = {T::PerkBoosterPack, T::PowerfulEquipmentPack, T::GreatEquipmentPack,
                    T::ScrapPack};
    group.gameObject()->SetActive(true);

    EXPECT_EQ(PageKinds(), (std::vector<T>{T::ScrapPack, T::GreatEquipmentPack,
                                           T::PowerfulEquipmentPack, T::PerkBoosterPack}));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(pager->CurrentIndex(), 0);
    EXPECT_EQ(pager->GetElements<WeeklyOfferPack>()[0]->labelText.Get()->GetText(), "SCRAP PACK");

    // Runs one update of the timer. The clock has then been asked once, for 7 days, so opening the
    // group did not ask it.
    group.Process();
    EXPECT_EQ(group.refreshTimerText.Get()->GetText(), "resets in");
    EXPECT_EQ(clock.asked, (std::vector<int>{7}));
}

// The powerful pack's record names no view.
class WeeklyPacksWithoutAView : public WeeklyPacks {
protected:
    WeeklyPacksWithoutAView() : WeeklyPacks(WithoutPowerfulView()) {}
    // Static because it runs to produce the base class's argument, before this object's own part
    // exists.
    static std::vector<offers_test::ExtraRecord> WithoutPowerfulView() {
        std::vector<offers_test::ExtraRecord> records = Offers();
        for (auto& [name, json] : records) {
            if (name == "Test Powerful") {
                // The new record has no weeklyOfferSetup, while its kind and product stay as they
                // were.
                json = R"({"offerType": 38, "storeProductType": 64})";
            }
        }
        return records;
    }
};

TEST_F(WeeklyPacksWithoutAView, APackWithoutItsViewIsLeftOutAndLogged) {
    offers.shown = {T::PowerfulEquipmentPack, T::ScrapPack};
    // Starts capturing before the group opens, since the error is logged while the pages are
    // built.
    engine::LogCapture log;
    group.gameObject()->SetActive(true);
    EXPECT_EQ(PageKinds(), (std::vector<T>{T::ScrapPack}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PowerfulEquipmentPack"));
}

TEST_F(WeeklyPacks, WithNoPackLeftTheNoOffersPanelShowsAndThereIsNoPage) {
    group.gameObject()->SetActive(true);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(pager->Pages().empty());
    EXPECT_EQ(pager->CurrentIndex(), -1);
}

TEST_F(WeeklyPacks, APackAtItsLimitLeavesAtTheRebuildAndThePagerStaysOnItsPage) {
    offers.shown = {T::ScrapPack, T::GreatEquipmentPack, T::PerkBoosterPack};
    group.gameObject()->SetActive(true);
    // Leaves page 0, because an index of 1 after the purchase shows that the page was kept and not
    // reset.
    pager->GoToPack(1, true);

    // Bought below its limit: the rebuild keeps it.
    Buy(BuyButtonOf(T::GreatEquipmentPack));
    store.Answer(PurchaseResult::Success);
    EXPECT_EQ(PageKinds().size(), 3U);
    EXPECT_EQ(pager->CurrentIndex(), 1);

    pager->GoToPack(0, true);
    Buy(BuyButtonOf(T::ScrapPack));
    // Has to come before the answer, as the rebuild runs during it and asks again what can be
    // displayed.
    offers.shown.erase(T::ScrapPack);  // its weekly count reached
    store.Answer(PurchaseResult::Success);
    EXPECT_EQ(PageKinds(), (std::vector<T>{T::GreatEquipmentPack, T::PerkBoosterPack}));
    EXPECT_FALSE(group.OfferPacks().contains(P::ScrapPack));
    // The scrap pack was on page 0, so its successor, the great pack, moves up into that index.
    EXPECT_EQ(pager->CurrentIndex(), 0);
    EXPECT_EQ(pool.created, 3);  // every rebuild reuses the packs put back

    // A failed purchase changes nothing.
    Buy(BuyButtonOf(T::PerkBoosterPack));
    store.Answer(PurchaseResult::PurchaseError);
    EXPECT_EQ(PageKinds().size(), 2U);
}

TEST_F(WeeklyPacks, TheWeeklyResetRebuildsThePageOnTheFirstPackAndOnlyWhileOpen) {
    offers.shown = {T::GreatEquipmentPack, T::PerkBoosterPack};
    group.gameObject()->SetActive(true);
    pager->GoToPack(1, true);

    // The new pack goes in front, so the perk pack that was open moves from index 1 to 2. The
    // reset opens page 0 all the same, unlike a purchase, which keeps the index.
    offers.shown.insert(T::ScrapPack);
    store.weeklyReset.Raise();
    EXPECT_EQ(PageKinds(),
              (std::vector<T>{T::ScrapPack, T::GreatEquipmentPack, T::PerkBoosterPack}));
    EXPECT_EQ(pager->CurrentIndex(), 0);

    group.gameObject()->SetActive(false);
    // A rebuild would take widgets from the pool, so an unchanged count shows that the closed
    // group ignored the reset.
    const auto taken = pool.taken.size();
    store.weeklyReset.Raise();
    EXPECT_EQ(pool.taken.size(), taken);
}

// --- expedition packs ---

class ExpeditionPacks : public PackGroups {
protected:
    ExpeditionPacks() : group(MakeGroup<ExpeditionPackGroup>("ExpeditionPacksGroup")) {}

    ExpeditionPackGroup& group;
};

TEST_F(ExpeditionPacks, PagesFollowTheZonesAndAPackWithoutProductStaysOut) {
    offers.shown = {kMilitary, kVacation, kMall, kMuseum};
    group.gameObject()->SetActive(true);

    // Four buttons are held but three become pages: the museum offer gets a button and stays out
    // for want of a product. The pages run by zone 0, 1, 3, though the records list 3, 0, 1.
    ASSERT_EQ(group.PackButtons().size(), 4U);
    EXPECT_EQ(PageNames<ExpeditionPackButton>(),
              (std::vector<std::string>{"test.vacation", "test.mall", "test.military"}));
    EXPECT_TRUE(group.gameObject()->ActiveSelf());
}

TEST_F(ExpeditionPacks, NothingToOfferHidesTheGroupUntilItsPageOpensWithAPack) {
    group.gameObject()->SetActive(true);
    EXPECT_FALSE(group.gameObject()->ActiveSelf());
    EXPECT_EQ(pool.created, 4);  // made, but left inactive

    // The group switched itself off, so the refresh is called directly. With nothing to offer it
    // stays hidden; once the mall pack can be displayed the same call brings it back.
    group.UpdateView();
    EXPECT_FALSE(group.gameObject()->ActiveSelf());
    offers.shown = {kMall};
    group.UpdateView();
    EXPECT_TRUE(group.gameObject()->ActiveSelf());
    EXPECT_EQ(PageNames<ExpeditionPackButton>(), (std::vector<std::string>{"test.mall"}));
    EXPECT_EQ(pool.created, 4);  // the pages came back from the pool
}

TEST_F(ExpeditionPacks, BuyingTheLastVisiblePageClampsToTheNewLastPage) {
    offers.shown = {kMilitary, kVacation, kMall};
    group.gameObject()->SetActive(true);
    pager->GoToPack(2, true);
    // Fetched before the purchase, because afterwards the pager no longer lists it and the test
    // still has to see it switched off.
    ExpeditionPackButton* last = pager->GetElements<ExpeditionPackButton>()[2];

    Buy(last->purchaseButton.Get());
    offers.shown.erase(last->OfferType());
    store.Answer(PurchaseResult::Success);

    EXPECT_FALSE(last->gameObject()->ActiveSelf());
    // Index 2 no longer exists with two pages left, so the pager falls back to 1, the new last
    // page.
    EXPECT_EQ(pager->CurrentIndex(), 1);
    EXPECT_EQ(PageNames<ExpeditionPackButton>(),
              (std::vector<std::string>{"test.vacation", "test.mall"}));

    // Reopened: the pages come from the pool; the bought one stays out.
    group.gameObject()->SetActive(false);
    group.gameObject()->SetActive(true);
    EXPECT_EQ(pool.created, 4);
    EXPECT_EQ(PageNames<ExpeditionPackButton>().size(), 2U);
    // Reopening starts at the first page again; the index 1 from before the closing is not kept.
    EXPECT_EQ(pager->CurrentIndex(), 0);
}

// --- enhancer packs ---

class EnhancerPacks : public PackGroups {
protected:
    // The feature is unlocked after the group is made, which is early enough because the group is
    // still closed.
    EnhancerPacks() : group(MakeGroup<EnhancerShopGroup>("EnhancerPacksGroup")) {
        unlocks.unlocked = {FeatureTypeId::Enhancer};
    }
    // Null means the column shows no pack, either because the kind has no column or because its
    // column has no button.
    EnhancerPackButton* PackOf(T kind) const {
        const auto found = group.PackWidgets().find(kind);
        return found != group.PackWidgets().end() ? found->second->PackButton() : nullptr;
    }
    bool NoMoreShown() const { return group.noMoreOffers.Get()->ActiveSelf(); }

    EnhancerShopGroup& group;
};

TEST_F(EnhancerPacks, ALockedEnhancerHidesTheGroupAndMakesNothing) {
    unlocks.unlocked.clear();
    group.gameObject()->SetActive(true);
    EXPECT_FALSE(group.gameObject()->ActiveSelf());
    // An empty list shows that the lock is checked before anything is asked of the pool.
    EXPECT_TRUE(pool.taken.empty());
}

TEST_F(EnhancerPacks, EachColumnShowsItsFirstUnboughtPackAndABuyBringsTheNextWithItsClip) {
    offers.shown = {T::EnhancerGoods, T::EnhancerPremium};
    // With the first two goods owned, the first one left in the list 8, 9, 10 is the third, hence
    // goods_3.
    store.owned = {P::EnhancerGoods_01, P::EnhancerGoods_02};
    group.gameObject()->SetActive(true);

    ASSERT_NE(PackOf(T::EnhancerGoods), nullptr);
    EXPECT_EQ(PackOf(T::EnhancerGoods)->gameObject()->Name(), "Enhancer_Pack_test.goods_3");
    EXPECT_EQ(PackOf(T::EnhancerPremium)->gameObject()->Name(), "Enhancer_Pack_test.premium_1");
    EXPECT_EQ(PackOf(T::EnhancerCharms), nullptr);  // not displayable: its column went back
    EXPECT_FALSE(NoMoreShown());

    // Makes the second pack free again, so that after the third is bought there is still one to
    // bring in. The column then shows goods_2: it searches from the start of the list and does not
    // move on from the pack just bought.
    store.owned.erase(P::EnhancerGoods_02);
    EnhancerPackButton* third = PackOf(T::EnhancerGoods);
    // Read before the purchase, so the check at the end sees exactly one more play of the clip.
    const int appeared = third->Appearances();
    Buy(third->offerPurchaseButton.Get());
    store.owned.insert(P::EnhancerGoods_03);
    store.Answer(PurchaseResult::Success);
    ASSERT_NE(PackOf(T::EnhancerGoods), nullptr);
    EXPECT_EQ(PackOf(T::EnhancerGoods)->gameObject()->Name(), "Enhancer_Pack_test.goods_2");
    EXPECT_EQ(PackOf(T::EnhancerGoods)->Appearances(), appeared + 1);
}

TEST_F(EnhancerPacks, TheLastPackBoughtEmptiesTheColumnAndNoMoreOffersWaitsForAllThree) {
    offers.shown = {T::EnhancerGoods, T::EnhancerPremium};
    store.owned = {P::EnhancerGoods_01, P::EnhancerGoods_02};
    group.gameObject()->SetActive(true);

    Buy(PackOf(T::EnhancerGoods)->offerPurchaseButton.Get());
    store.owned.insert(P::EnhancerGoods_03);
    // Both changes come before the answer: the last product is owned and the offer is no longer
    // displayable when the column is rebuilt.
    offers.shown.erase(T::EnhancerGoods);
    store.Answer(PurchaseResult::Success);
    EXPECT_EQ(PackOf(T::EnhancerGoods), nullptr);
    // The premium column still has a pack, so the panel waits. The charms were never displayable
    // here and do not hold it back.
    EXPECT_FALSE(NoMoreShown());

    Buy(PackOf(T::EnhancerPremium)->offerPurchaseButton.Get());
    store.owned.insert(P::EnhancerPremium_01);
    offers.shown.clear();
    store.Answer(PurchaseResult::Success);
    EXPECT_TRUE(NoMoreShown());
}

TEST_F(EnhancerPacks, TheWeeklyResetRebuildsTheColumnsWhileTheGroupIsOpen) {
    offers.shown = {T::EnhancerGoods};
    store.owned = {P::EnhancerGoods_01, P::EnhancerGoods_02, P::EnhancerGoods_03};
    group.gameObject()->SetActive(true);
    // The offer counts as displayable, yet the column is empty because its three products are
    // owned.
    EXPECT_EQ(PackOf(T::EnhancerGoods), nullptr);

    // Clearing the ownership changes nothing on screen until the reset is raised; the search then
    // starts over and finds goods_1.
    store.owned.clear();
    store.weeklyReset.Raise();
    ASSERT_NE(PackOf(T::EnhancerGoods), nullptr);
    EXPECT_EQ(PackOf(T::EnhancerGoods)->gameObject()->Name(), "Enhancer_Pack_test.goods_1");
}

}  // namespace pack_groups
}  // namespace game::offers_ui_test
