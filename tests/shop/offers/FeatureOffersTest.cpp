/*
 * Checks when each feature offer may be displayed and what is logged when its product, page or
 * dialog is missing. The tests bind a rig into a container, add OffersFactory, build, and then
 * create offers by their numeric kind. They steer the result through the rig's fields: purchases,
 * clock, stock, tool level, unlocks and remote configuration. The battle pass tests need a second
 * container as well, because their offer depends on the page at which an open dialog stands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/records/OfferConfig.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"
#include "shop/offers/OffersFactory.h"
#include "shop/offers/kinds/DailyResourcesOffers.h"
#include "support/FakeStore.h"
#include "tests/shop/offers/FeatureOffersRig.h"
#include "tests/ui/UiFixture.h"

namespace game::offers_test {
namespace feature_offers {

using P = StoreProductTypeId;
using Setup = std::function<void(FeatureOffersRig&)>;

// Gives product types 28 and 29 a configuration; they are the two packs that the race event's
// record sells.
std::vector<ExtraRecord> RaceProducts() {
    return {
        {"Test Race 01", R"({"type": 28, "identifier": "test.race_1"})"},
        {"Test Race 02", R"({"type": 29, "identifier": "test.race_2"})"},
    };
}

// The feature kinds' records as shipped.
std::vector<ExtraRecord> FeatureRecords() {
    // The offerType numbers are the kinds the tests pass to Make. A record with
    // hasMultipleProductTypes names its products in the storeProductTypes list, the others in the
    // single storeProductType. Durations count in hours: the race event, at 72, still runs after
    // 71 hours and is over after 73.
    return {
        {"Test Combat Power",
         R"({"offerType": 4, "isLimitedOffer": true, "duration": 24,
             "hasMultipleProductTypes": true, "storeProductTypes": [23, 24, 25, 26, 27]})"},
        {"Test Race Event",
         R"({"offerType": 5, "isLimitedOffer": true, "duration": 72,
             "hasMultipleProductTypes": true, "storeProductTypes": [28, 29]})"},
        {"Test Scavengers Boost", R"({"offerType": 6, "storeProductType": 6})"},
        {"Test Triple Damage", R"({"offerType": 7, "storeProductType": 5})"},
        {"Test Increased Loot", R"({"offerType": 8, "storeProductType": 7})"},
        {"Test Boss Token",
         R"({"offerType": 9, "storeProductType": 31, "isLimitedOffer": true, "duration": 24})"},
        {"Test Daily 1x", R"({"offerType": 10, "storeProductType": 60})"},
        {"Test Daily 3x",
         R"({"offerType": 11, "storeProductType": 32, "isLimitedOffer": true, "duration": 24})"},
        {"Test Skins Pass",
         R"({"offerType": 41, "hasMultipleProductTypes": true,
             "storeProductTypes": [70, 71, 72, 73]})"},
        {"Test Boosters", R"({"offerType": 42, "storeProductType": 74})"},
        {"Test Piggy Bank",
         R"({"offerType": 43, "hasMultipleProductTypes": true, "storeProductTypes": [75, 76]})"},
    };
}

// TestProducts() returns the shared list by value, so adding the race packs here leaves the other
// tests' products alone.
std::vector<ExtraRecord> Products() {
    std::vector<ExtraRecord> products = TestProducts();
    for (const ExtraRecord& race : RaceProducts()) {
        products.push_back(race);
    }
    return products;
}

// The shipped 3x product's packs, each gatherable and held well above the low mark.
void PlentyOfEverything(FeatureOffersRig& rig) {
    // Both steps matter: a resource that is held but not gatherable is passed over by the 3x
    // offer, however little of it there is.
    for (const std::string key : {"Wood", "Metal", "Branch", "Plastic", "Rubber", "Glass", "Fabric",
                                  "Leather", "Cement", "Wires"}) {
        rig.inventory.gatherable.insert(key);
        // The cases below put the low mark at 500, so 1000 keeps each resource clear of it and
        // lowering a single key decides the outcome.
        rig.inventory.Hold(key, 1000);
    }
}

// Records a run at the present time and then moves the clock on. The run is over only if the hours
// exceed the duration in the kind's record: for kind 5, which lasts 72, 71 hours leave it going
// and 73 end it; for kind 11, which lasts 24, 25 hours end it.
void StartAndEndRun(FeatureOffersRig& rig, int kind, double hours) {
    // The record has to be made before the clock moves, because the run's end is counted from the
    // time of recording.
    rig.offerSaves.AddLimitedOffer(static_cast<OfferTypeId>(kind));
    rig.time.now = rig.time.now + engine::TimeSpan::FromHours(hours);
}

// One row of the display table: the state to set up, the kind to create and the answer expected.
// An empty setup stands for a fresh player, and the loop tests for it first, since calling an
// empty std::function throws.
struct DisplayCase {
    const char* name;
    int kind;
    Setup setup;
    bool displayable;
};

// One rig and one container serve the whole table of cases, so whatever a case changes has to be
// put back by Reset before the next one.
class FeatureOffers : public ::testing::Test {
protected:
    FeatureOffers() {
        rig.Bind(container);
        container.BindInterfacesTo<OffersFactory>();
        // The bindings are complete only here: the rig's services first, then the factory that
        // resolves them, then the build. Make relies on that order.
        container.Build();
    }

    // A fresh player: nothing bought, no record, the clock back at its start.
    void Reset() {
        // Amounts held in the inventory are not put back. The cases that depend on them call
        // PlentyOfEverything first, which sets the ten amounts anew.
        rig.store.records.clear();
        rig.saves.records.clear();
        rig.time.now = start_;
        rig.time.hasConnection = true;
        rig.tool.level = 1;
        rig.scavengers.boostPurchased = false;
        rig.unlocks.unlocked.clear();
        rig.inventory.gatherable.clear();
        // A new default configuration undoes the remote switch that one of the daily 1x cases
        // throws.
        rig.configs.remote.config = RemoteGameConfig{};
    }

    // The caller owns the new offer. The kind is cast without a check, so a number that the
    // factory doesn't know is the factory's to refuse.
    std::unique_ptr<IOffer> Make(int kind) {
        return container.Resolve<IOffersFactory>().CreateOffer(static_cast<OfferTypeId>(kind));
    }

    // Declared before the container, so it is destroyed after it and the bound objects stay alive
    // as long as the container does.
    FeatureOffersRig rig{Products(), FeatureRecords()};
    engine::DiContainer container;

private:
    // Members are initialised in the order of their declaration, so this has to stay below rig to
    // read a clock that already exists.
    engine::DateTime start_ = rig.time.now;
};

// Walks through the conditions of each kind one at a time. A case that expects a hidden offer
// meets the other known conditions first where there are any, so that only the condition in its
// name can be what hides the offer.
TEST_F(FeatureOffers, EachKindShowsOnlyWhenItsFeatureAsksForIt) {
    // Makes a setup from a product and a count. The inner lambda captures both by value because it
    // is called long after buy has returned.
    const auto buy = [](P product, int count) {
        return [=](FeatureOffersRig& rig) { rig.Buy(product, count); };
    };
    // Kinds 9, 41 and 42 are bought before they are asked, which shows that earlier purchases do
    // not hide them. The race event, by contrast, is displayable both before its first run and
    // during it.
    const std::vector<DisplayCase> cases{
        {"combat power, none bought", 4, {}, true},
        {"combat power, four of five bought", 4,
         [](FeatureOffersRig& rig) {
             // The third pack is left out, so a single unbought pack is enough to keep the offer
             // up, even one in the middle of the row.
             for (P p :
                  {P::CombatPower_01, P::CombatPower_02, P::CombatPower_04, P::CombatPower_05}) {
                 rig.Buy(p, 1);
             }
         },
         true},
        {"combat power, all bought", 4,
         [](FeatureOffersRig& rig) {
             // 23 to 27 are the product types listed in the kind's record; with the fifth one
             // bought nothing is left to sell.
             for (int p = 23; p <= 27; ++p) {
                 rig.Buy(static_cast<P>(p), 1);
             }
         },
         false},
        {"race event, no run yet", 5, {}, true},
        {"race event, run going", 5, [](FeatureOffersRig& rig) { StartAndEndRun(rig, 5, 71); },
         true},
        {"race event, run ended with packs unbought", 5,
         [](FeatureOffersRig& rig) { StartAndEndRun(rig, 5, 73); }, false},
        {"race event, both packs bought", 5,
         [](FeatureOffersRig& rig) {
             // No run is recorded here, so the purchases alone hide the offer.
             rig.Buy(P::RaceEvent_01, 1);
             rig.Buy(P::RaceEvent_02, 1);
         },
         false},
        {"scavengers boost, scavengers locked", 6, {}, false},
        {"scavengers boost, unlocked", 6,
         [](FeatureOffersRig& rig) { rig.unlocks.unlocked.insert(FeatureTypeId::Scavengers); },
         true},
        {"scavengers boost, owned", 6,
         [](FeatureOffersRig& rig) {
             // Unlocked as in the case before, so that owning the boost is the only reason left to
             // hide it.
             rig.unlocks.unlocked.insert(FeatureTypeId::Scavengers);
             rig.scavengers.boostPurchased = true;
         },
         false},
        {"triple damage, never refused", 7, {}, false},
        {"triple damage, refused in the camp", 7,
         [](FeatureOffersRig& rig) { rig.Shop().hubTripleDamageOffer.tripleDamageRefused = true; },
         true},
        {"triple damage, refused on an expedition", 7,
         [](FeatureOffersRig& rig) {
             // The camp and the expedition keep separate refusals, and either one is enough.
             rig.Shop().expeditionTripleDamageOffer.tripleDamageRefused = true;
         },
         true},
        {"triple damage, refused and bought", 7,
         [](FeatureOffersRig& rig) {
             // The refusal would show the offer by itself; the purchase has to outweigh it.
             rig.Shop().hubTripleDamageOffer.tripleDamageRefused = true;
             rig.Buy(P::TripleDamage, 1);
         },
         false},
        {"increased loot, not owned", 8, {}, true},
        {"increased loot, owned", 8,
         [](FeatureOffersRig& rig) { rig.Shop().increasedLootPurchased = true; }, false},
        {"boss token", 9, buy(P::BossToken, 3), true},
        {"daily 1x, tool level 4", 10, [](FeatureOffersRig& rig) { rig.tool.level = 4; }, false},
        {"daily 1x, level 5, two of three bought", 10,
         [](FeatureOffersRig& rig) {
             // Level 5 is the first level that shows this offer, as level 4 in the case before
             // does not. With two of the three daily purchases used, one remains.
             rig.tool.level = 5;
             rig.Buy(P::DailyResources1x, 2);
         },
         true},
        {"daily 1x, level 5, three of three bought", 10,
         [](FeatureOffersRig& rig) {
             rig.tool.level = 5;
             rig.Buy(P::DailyResources1x, 3);
         },
         false},
        {"daily 1x, level 5, switched off remotely", 10,
         [](FeatureOffersRig& rig) {
             rig.tool.level = 5;
             // Level and purchases would both allow the offer here, so the remote switch has to
             // win over them.
             rig.configs.remote.config.disableShopDailyResourceOffer = true;
         },
         false},
        {"daily 3x, one resource at 499", 11,
         [](FeatureOffersRig& rig) {
             PlentyOfEverything(rig);
             // Has to follow PlentyOfEverything, which would set Glass back to 1000. One resource
             // at 499 is enough to bring the offer up, although the other nine are plentiful.
             rig.inventory.Hold("Glass", 499);
         },
         true},
        {"daily 3x, the low one at exactly 500", 11,
         [](FeatureOffersRig& rig) {
             PlentyOfEverything(rig);
             // The comparison is strict: 499 counts as low, 500 does not.
             rig.inventory.Hold("Glass", 500);
         },
         false},
        {"daily 3x, the low one not gatherable yet", 11,
         [](FeatureOffersRig& rig) {
             PlentyOfEverything(rig);
             rig.inventory.Hold("Glass", 0);
             // Glass at 0 would count as low, but a resource the player can't gather yet is left
             // out of the comparison, and the other nine stand at 1000.
             rig.inventory.gatherable.erase("Glass");
         },
         false},
        {"daily 3x, offline", 11,
         [](FeatureOffersRig& rig) {
             PlentyOfEverything(rig);
             rig.inventory.Hold("Glass", 10);
             // Glass at 10 would bring the offer up, so the lost connection is what hides it. The
             // next two cases use the same low amount to single out the purchase and the ended
             // run.
             rig.time.hasConnection = false;
         },
         false},
        {"daily 3x, bought", 11,
         [](FeatureOffersRig& rig) {
             PlentyOfEverything(rig);
             rig.inventory.Hold("Glass", 10);
             rig.Buy(P::DailyResources3x, 1);
         },
         false},
        {"daily 3x, its run out", 11,
         [](FeatureOffersRig& rig) {
             PlentyOfEverything(rig);
             rig.inventory.Hold("Glass", 10);
             // The kind's run lasts 24 hours, so it ended an hour ago.
             StartAndEndRun(rig, 11, 25);
         },
         false},
        {"skins battle pass", 41, buy(P::SkinsBattlepass_Outfit_01, 1), true},
        {"mutagen boosters", 42, buy(P::MutagenBoosters, 1), true},
        {"piggy bank", 43, {}, true},
    };
    for (const DisplayCase& c : cases) {
        Reset();
        if (c.setup) {
            c.setup(rig);
        }
        // Created after the setup, so the offer meets the prepared state both when it is built and
        // when it is asked.
        const std::unique_ptr<IOffer> offer = Make(c.kind);
        EXPECT_EQ(static_cast<int>(offer->OfferType()), c.kind) << c.name;
        EXPECT_EQ(offer->CanBeDisplayed(), c.displayable) << c.name;
    }
}

TEST_F(FeatureOffers, DailyOneXOffersOnlyTheResourcesThePlayerGathersAlready) {
    // The set is assigned directly; the amounts held play no part in which rewards are offered.
    rig.inventory.gatherable = {"Metal", "Leather"};
    // The tested methods belong to the concrete class, hence the cast. The pointer released here
    // is owned again by the unique_ptr below once the cast is known to have worked.
    auto* daily = dynamic_cast<DailyResources1xOffer*>(Make(10).release());
    ASSERT_NE(daily, nullptr);
    const std::unique_ptr<DailyResources1xOffer> owned(daily);
    const auto product = rig.info.GetStoreProductConfig(static_cast<OfferTypeId>(10));
    // An assertion rather than an expectation, because the product is dereferenced below.
    ASSERT_NE(product, nullptr);
    std::vector<std::string> offered;
    for (const OfferedResourcePack& reward : daily->GatherableRewards(*product)) {
        offered.push_back(reward.Key());
    }
    // A std::set would give Leather before Metal, so this order shows that the rewards follow the
    // product's own list and are merely filtered by the set.
    EXPECT_EQ(offered, (std::vector<std::string>{"Metal", "Leather"})) << "configured order";
    rig.inventory.gatherable.clear();
    // The same offer object answers differently at once, so it reads the inventory on each call.
    // With nothing gatherable the list is empty.
    EXPECT_TRUE(daily->GatherableRewards(*product).empty());

    rig.Buy(P::DailyResources1x, 5);
    // Three a day less five bought gives -2. The result is not held at zero, so callers have to
    // treat a negative number as nothing left.
    EXPECT_EQ(daily->RemainingPurchases(), -2) << "more bought than the day allows";
}

// Records naming products the store has no configuration of (65 and 66 have none).
TEST(FeatureOffersWithoutProducts, AKindWhoseProductIsNotConfiguredIsNotDisplayedAndSaysSo) {
    // The records cover three ways to lack a product: a list whose types are both unconfigured, a
    // single unconfigured type, and no product named at all (kind 42).
    FeatureOffersRig rig(TestProducts(),
                         {
                             {"No Combat Power",
                              R"({"offerType": 4, "hasMultipleProductTypes": true,
                                  "storeProductTypes": [65, 66]})"},
                             {"No Boss Token", R"({"offerType": 9, "storeProductType": 66})"},
                             {"No Daily 1x", R"({"offerType": 10, "storeProductType": 66})"},
                             {"No Daily 3x", R"({"offerType": 11, "storeProductType": 65})"},
                             {"No Boosters", R"({"offerType": 42})"},
                         });
    engine::DiContainer container;
    rig.Bind(container);
    container.BindInterfacesTo<OffersFactory>();
    container.Build();
    // Daily 1x is hidden below level 5, so the level is met here to make the missing product the
    // reason.
    rig.tool.level = 5;
    for (const int kind : {4, 9, 10, 11, 42}) {
        const auto type = static_cast<OfferTypeId>(kind);
        // Opened for each kind anew and before its offer is created, so one kind's error can't
        // answer for another's, and an error logged during creation would count too.
        engine::LogCapture log;
        const std::unique_ptr<IOffer> offer = container.Resolve<IOffersFactory>().CreateOffer(type);
        EXPECT_FALSE(offer->CanBeDisplayed()) << kind;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "No store product configuration for offer " + EnumText(type)))
            << kind;
    }
}

// Eight pages shown, each empty: the dialog goes to whichever page it is asked for.
class EightPages final : public ISkinsBattlepass, public ISkinsBattlepassPageService {
public:
    // The object is its own page service, so the dialog's page questions come back to the answers
    // below.
    ISkinsBattlepassPageService& Page() override { return *this; }
    // The services that the tests don't need throw, so a dialog that began to use one would fail
    // visibly instead of reading made-up data.
    ISkinsBattlepassLevelRewardService& LevelReward() override { throw std::logic_error("none"); }
    ISkinsBattlepassCalculatorService& Calculator() override { throw std::logic_error("none"); }
    ISkinsBattlepassPageRewardService& PageReward() override { throw std::logic_error("none"); }
    ISkinsBattlepassScreens& Screens() override { throw std::logic_error("none"); }
    SkinsBattlepassPageInfo GetPageInfo(int pageIndex) override {
        SkinsBattlepassPageInfo info;
        info.pageIndex = pageIndex;
        return info;
    }
    // More pages than the offer has products, so that the dialog can stand on a page, such as 2 or
    // 7, for which there is nothing to sell.
    int GetTotalPageCount() override { return 8; }
    int GetGlobalLevelIndex(int, int level) override { return level; }
    int GetLastUnlockedLevelIndex() override { return -1; }
    bool IsLastLevel(int, int) override { return false; }
    bool IsPageFullyCompleted(int) override { return false; }
    bool IsPageWithSkinUnlocked(SkinTypeId) override { return false; }
    int GetPageIndexWithSkin(SkinTypeId) override { return -1; }
    int GetLastNotClaimedPageIndex() override { return 0; }
    int GetLastNotClaimedLevelIndex(int) override { return 0; }
    bool IsAnyRewardCanBeClaimed() override { return false; }
    bool IsSkinClaimed(SkinTypeId) override { return false; }
};

// The battle pass's page the player looks at picks the pass on sale.
class SkinsBattlepassPage : public game::testing::UiFixture {
protected:
    // Wires up two sides that meet in the UI manager. The offers container creates the offer,
    // which reaches the manager through uiProvider; the passes container, a child of the UI
    // fixture's, injects the dialog registered with that manager.
    SkinsBattlepassPage() {
        rig.Bind(offers);
        offers.BindInterfacesTo<OffersFactory>();
        offers.Build();
        rig.uiProvider.UIManager = &ui;
        passes->Bind<ISkinsBattlepass>().To<EightPages>().FromInstance(pages);
        passes->Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(store);
        passes->Build();
        {
            // The block keeps this guard alive until the dialog has its canvas group, its type and
            // its injected services, and ends it before the dialog is registered.
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("Pass");
            rect.gameObject()->AddComponent<engine::CanvasGroup>();
            pass = rect.gameObject()->AddComponent<SkinsBattlepassDialog>();
            pass->dialogType = DialogType::Fullscreen;
            passes->Instantiator().InjectGameObject(*rect.gameObject());
        }
        ui.Register(*pass);
        // Starts out inactive; ShowOnPage opens it on the page a test asks for.
        pass->gameObject()->SetActive(false);
    }

    // The log of a showing while the pass is on the page.
    std::unique_ptr<engine::LogCapture> ShowOnPage(int page) {
        // The page is opened before the capture begins, so the returned log holds what the showing
        // wrote and nothing from the opening.
        pass->OpenOnPage(page);
        auto log = std::make_unique<engine::LogCapture>();
        offers.Resolve<IOffersFactory>().CreateOffer(OfferTypeId::SkinsBattlepass)->ShowOffer();
        return log;
    }

    // Two products make pages 0 and 1 sellable; page 2 is the first one beyond them.
    FeatureOffersRig rig{TestProducts(),
                         {{"Two Passes",
                           R"({"offerType": 41, "hasMultipleProductTypes": true,
                               "storeProductTypes": [70, 71]})"}}};
    engine::DiContainer offers;
    EightPages pages;
    test_support::FakeStore store;
    std::unique_ptr<engine::DiContainer> passes = container.CreateSubContainer();
    SkinsBattlepassDialog* pass = nullptr;
};

// The offer checks the dialog's page against both its products and the remotely configured pages
// before it asks for its own dialog.
TEST_F(SkinsBattlepassPage, APageBeyondTheProductsOrThePagesIsLoggedAndAsksForNoOfferDialog) {
    // The scene has no such dialog, so this error is the sign that a showing got past the page
    // check.
    const std::string noDialog = "no game::SkinsBattlepassOfferDialog";
    {
        const auto log = ShowOnPage(1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, noDialog))
            << "a page with a product goes on to ask for the offer dialog";
    }
    // The dialog shows only pages the pass shows, so its page is never negative.
    for (const int page : {2, 7}) {
        // 2 is the first page without a product and 7 the last of the eight, so both ends of the
        // range are tried.
        const auto log = ShowOnPage(page);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                                  "page " + std::to_string(page) + " is beyond its 2 products"))
            << page;
        // Without this, a showing that logged the page error and then carried on would pass
        // unnoticed.
        EXPECT_FALSE(log->Contains(noDialog)) << page;
    }
    // Leaves only page 0 in the remote balance. Page 1 still has a product and was accepted above,
    // so now the page count alone turns it down.
    rig.configs.remote.config.skinsBattlepassBalance.pages.resize(1);
    const auto log = ShowOnPage(1);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "page 1 is beyond its 2 products or 1 pages"));
}

// A showing names the dialog its kind asks for.
class FeatureOfferShowing : public game::testing::UiFixture {
protected:
    // The offers get a working UI manager, but no offer dialog is registered with it, so a showing
    // ends in an error that names the dialog it looked for.
    FeatureOfferShowing() {
        rig.Bind(offers);
        offers.BindInterfacesTo<OffersFactory>();
        offers.Build();
        rig.uiProvider.UIManager = &ui;
    }

    FeatureOffersRig rig{Products(), FeatureRecords()};
    engine::DiContainer offers;
};

TEST_F(FeatureOfferShowing, EachKindAsksForItsOwnDialogAndAMissingOneIsLogged) {
    // Kind 41 is absent because its showing first needs an open battle pass page, which the
    // fixture above provides.
    const std::vector<std::pair<int, std::string>> cases{
        {4, "CombatPowerOfferDialog"},       {5, "RaceEventOfferDialog"},
        {6, "ScavengersBoostOfferDialog"},   {7, "TripleDamageOfferDialog"},
        {8, "IncreasedLootOfferDialog"},     {9, "BossTokenOfferDialog"},
        {10, "DailyResources1xOfferDialog"}, {11, "DailyResources3xOfferDialog"},
        {42, "MutagenBoostersOfferDialog"},  {43, "PiggyBankOfferDialog"},
    };
    for (const auto& [kind, dialog] : cases) {
        const auto type = static_cast<OfferTypeId>(kind);
        // A new capture for each kind keeps the errors of the earlier kinds out of this check.
        engine::LogCapture log;
        offers.Resolve<IOffersFactory>().CreateOffer(type)->ShowOffer();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Showing offer " + EnumText(type) + " failed: no game::" + dialog))
            << kind;
    }
    // The offers read the provider when they are shown, so clearing the pointer after the
    // container was built still takes effect. The showing has to log this and not dereference
    // null.
    rig.uiProvider.UIManager = nullptr;
    engine::LogCapture log;
    offers.Resolve<IOffersFactory>().CreateOffer(OfferTypeId::BossToken)->ShowOffer();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Showing offer BossToken failed: no UI manager to open"))
        << "between scenes";
}

}  // namespace feature_offers
}  // namespace game::offers_test
