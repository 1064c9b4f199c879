/*
 * Checks the small widgets of an offer: sticker, purchase limit, timer, reward grid and page dots.
 * The widgets are built by hand in a bare scene and given their services through Construct,
 * without a container. Setup then feeds them an offer, a product or a page count, and the tests
 * read the texts, children and buttons that result. Grid and pagination draw on the counting pool,
 * whose tasks are complete on return, so their results can be checked right after Setup without
 * stepping the scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "economy/ui/RewardPackWidget.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/ui/OfferPaginationWidget.h"
#include "shop/offers/ui/OfferPurchaseLimitWidget.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/offers/ui/OfferTimerWidget.h"
#include "shop/ui/pagination/PaginationBubble.h"
#include "support/FakeLocalization.h"
#include "support/NullUiPool.h"
#include "tests/shop/offers/OffersRig.h"
#include "tests/shop/offers/ui/OfferUiRig.h"
#include "tests/shop/offers/ui/OfferWidgetDoubles.h"
#include "ui/core/Button.h"

namespace game::offers_ui_test {
namespace widgets {

using P = StoreProductTypeId;
using T = OfferTypeId;

// The common ground is a scene, a text table and a pool. The pool keeps a reference to the scene
// and is therefore declared after it.
class OfferWidgets : public ::testing::Test {
protected:
    template <typename W>
    W& Make(const std::string& name) {
        return *scene.AddRect(name).gameObject()->AddComponent<W>();
    }
    // Adds a text as a child of the owner, which must have a RectTransform; anything created
    // through Make has one.
    engine::Text& TextOf(engine::Component& owner) {
        return *scene.AddRect("Text", owner.GetComponent<engine::RectTransform>())
                    .gameObject()
                    ->AddComponent<engine::Text>();
    }

    engine::UiTestScene scene;
    test_support::FakeLocalization texts;
    CountingPool pool{scene};
};

TEST_F(OfferWidgets, TheStickerShowsTheDiscountElseTheValueElseNothing) {
    texts.texts["VALUE"] = "value";
    struct Case {
        const char* name;
        bool discounted;
        float discount;
        float value;
        const char* header;  // empty: hidden
    };
    // The flag, not the figure, turns a discount on: 30 without the flag shows nothing. A flagged
    // discount comes before the value, and a value alone is printed in large type above its
    // localized word. Fractions are kept, as in 12.5, while 50 has no decimals.
    const std::vector<Case> cases{
        {"half off", true, 50.0F, 0.0F, "-50%"},
        {"a fraction off", true, 12.5F, 0.0F, "-12.5%"},
        {"the discount wins over the value", true, 50.0F, 200.0F, "-50%"},
        {"a value", false, 0.0F, 200.0F, "<size=190%>200%</size>\nvalue"},
        {"a discount figure without the flag", false, 30.0F, 0.0F, ""},
        {"neither", false, 0.0F, 0.0F, ""},
    };
    // The same sticker serves all the cases. The two hidden ones come last, so they also prove
    // that a sticker already showing something is switched off again.
    auto& sticker = Make<OfferStickerWidget>("Sticker");
    sticker.Construct(texts);
    sticker.headerText = &TextOf(sticker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sticker.Setup(
            Product(P::ScrapPack, PaymentTypeId::Cash, c.discounted, c.discount, c.value));
        const bool shown = *c.header != '\0';
        EXPECT_EQ(sticker.gameObject()->ActiveSelf(), shown);
        if (shown) {
            EXPECT_EQ(sticker.headerText->GetText(), c.header);
        }
    }
}

// Adds the offer rig for widgets that read saved purchases and running offers. The services refer
// to the rig, so it is declared first.
class OfferCounters : public OfferWidgets {
protected:
    offers_test::OffersRig rig{offers_test::TestProducts(), offers_test::TestOffers()};
    RigServices services{rig};
};

TEST_F(OfferCounters, TheLimitReadsWhatIsLeftOfTheWeeklyCountNeverBelowZero) {
    // With a weekly count of 2, one purchase leaves 2 - 1 = 1 and reads "1/2 AVAILABLE". The last
    // case goes past the count and must still read 0.
    rig.configs.service.RemoteGameConfig().shopBalance.weeklyPurchaseCount = 2;
    texts.texts["AVAILABLE"] = "AVAILABLE";
    auto& limit = Make<OfferPurchaseLimitWidget>("Limit");
    limit.Construct(texts, services);
    limit.amountText = &TextOf(limit);
    struct Case {
        int bought;
        const char* text;
    };
    for (const Case c : {Case{0, "2/2 AVAILABLE"}, Case{1, "1/2 AVAILABLE"},
                         Case{2, "0/2 AVAILABLE"}, Case{3, "0/2 AVAILABLE"}}) {
        rig.Buy(P::ScrapPack, c.bought);
        // Setup is repeated after each purchase, so the text checked comes from a fresh look at
        // the count.
        limit.Setup(T::ScrapPack);
        EXPECT_EQ(limit.amountText->GetText(), c.text) << c.bought;
    }
}

TEST_F(OfferCounters, TheTimerCountsDownARunAndReadsZeroWithoutOneOrOnceItIsOver) {
    constexpr auto kGarage = static_cast<OfferTypeId>(13);  // limited, 24 h
    auto& timer = Make<OfferTimerWidget>("Timer");
    timer.Construct(services, texts);
    timer.timerText = &TextOf(timer);
    timer.timerText->SetText("as laid out");
    // Expected texts go through the same helper as the game's time texts, so the test checks the
    // time left and not how it is written.
    const auto Format = [this](engine::TimeSpan span) {
        return Helper::Time().ConvertTimeSpanToFancyString(span, texts);
    };
    const std::string zero = Format({});

    engine::LogCapture log;
    // A tick before Setup has no offer to count for: it must log the error and leave the text from
    // the layout alone.
    timer.Tick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "You forgot to setup OfferTimerWidget"));
    EXPECT_EQ(timer.timerText->GetText(), "as laid out");

    timer.Setup(kGarage);
    EXPECT_EQ(timer.timerText->GetText(), zero) << "never shown: no run";

    // Starts the run at the rig's current time. Ten hours later 24 - 10 = 14 hours are left.
    rig.offerSaves.AddLimitedOffer(kGarage);
    rig.time.now = rig.time.now + engine::TimeSpan::FromHours(10);
    timer.Tick();
    EXPECT_EQ(timer.timerText->GetText(), Format(engine::TimeSpan::FromHours(14)));
    // Guards the checks against zero: if 14 hours and zero were written alike, they would prove
    // nothing.
    EXPECT_NE(timer.timerText->GetText(), zero);

    // Now 30 hours into a run of 24, the plain difference would be -6 hours; the timer must stop
    // at zero.
    rig.time.now = rig.time.now + engine::TimeSpan::FromHours(20);
    timer.Tick();
    EXPECT_EQ(timer.timerText->GetText(), zero) << "run out, not a negative time";
}

TEST_F(OfferWidgets, TheGridTakesARewardWidgetPerPackInTheOffersLookAndGivesThemBack) {
    auto& grid = Make<OfferRewardsGridWidget>("Grid");
    grid.Construct(pool);
    engine::RectTransform& content = scene.AddRect("Content", grid.GetRectTransform());
    grid.content = &content;
    // Two resource packs around a random equipment pack show that the prefab is chosen per pack
    // and that the order of the packs is kept.
    auto product = std::make_shared<StoreProductConfig>();
    for (const RewardType type :
         {RewardType::Resource, RewardType::RandomEquipment, RewardType::Resource}) {
        RewardPack pack;
        pack.rewardType = type;
        pack.amount = 5;
        product->rewardPacks.push_back(pack);
    }

    grid.Setup(T::ScrapPack, product).Forget();
    // The offer's look applies to the resource packs, while random equipment has an address of its
    // own.
    const std::vector<std::string> weekly{"Prefabs/UI/WeeklyRewardPackWidget",
                                          "Prefabs/UI/RandomEquipmentRewardPackWidget",
                                          "Prefabs/UI/WeeklyRewardPackWidget"};
    EXPECT_EQ(pool.taken, weekly);
    ASSERT_EQ(grid.GetRewardPackWidgets().size(), 3U);
    for (RewardPackWidget* widget : grid.GetRewardPackWidgets()) {
        EXPECT_EQ(widget->transform()->Parent(), &content);
    }

    // Emptied so that front() below is the first address of the Radio setup and not one from the
    // setup before.
    pool.taken.clear();
    grid.Setup(T::Radio, product).Forget();
    EXPECT_EQ(pool.puts, 3);
    EXPECT_EQ(pool.taken.front(), "Prefabs/UI/RadioRewardPackWidget");
    EXPECT_EQ(grid.GetRewardPackWidgets().size(), 3U);

    grid.Setup(T::Radio, product).Forget();
    // The first setup made 3 widgets. The second made 2 for the Radio look and reused the parked
    // random equipment widget, which gives 5. The third finds all it needs parked, so the total
    // stays at 5.
    EXPECT_EQ(pool.created, 5) << "a warm pool makes no new widgets";

    engine::LogCapture log;
    // Two Radio setups have logged 6 takes since the list was cleared, so the limit becomes 7. The
    // next setup gets its first widget as take 7 and null on take 8, which leaves one widget in
    // the grid.
    pool.failAfter = static_cast<int>(pool.taken.size()) + 1;
    grid.Setup(T::Radio, product).Forget();
    EXPECT_EQ(grid.GetRewardPackWidgets().size(), 1U) << "what was placed stays";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No reward widget for the offer Radio"));
}

// Builds the widget with both buttons but no content, and records each page it announces in
// `changes`, so tests can tell a turned page from one that was merely set.
class OfferPagination : public OfferWidgets {
protected:
    OfferPagination() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Pagination");
        pagination = rect.gameObject()->AddComponent<OfferPaginationWidget>();
        pagination->Construct(pool);
        pagination->previousButton =
            scene.AddRect("Previous", &rect).gameObject()->AddComponent<Button>();
        pagination->nextButton = scene.AddRect("Next", &rect).gameObject()->AddComponent<Button>();
        pagination->OnPageChanged.Subscribe([this](int page) { changes.push_back(page); });
    }
    bool NextShown() const { return pagination->nextButton->gameObject()->ActiveSelf(); }
    bool PreviousShown() const { return pagination->previousButton->gameObject()->ActiveSelf(); }
    // Finds the selected dot, or -1 when there is none. A second selected dot fails the running
    // test, though the search goes on and returns the last one found.
    int Selected() const {
        int selected = -1;
        const auto& dots = pagination->Bubbles();
        for (std::size_t k = 0; k < dots.size(); ++k) {
            if (dots[k]->IsSelected()) {
                EXPECT_EQ(selected, -1) << "one dot selected";
                selected = static_cast<int>(k);
            }
        }
        return selected;
    }

    OfferPaginationWidget* pagination = nullptr;
    std::vector<int> changes;
};

TEST_F(OfferPagination, OnePageShowsOneSelectedDotAndNoButtons) {
    pagination->Setup(1).Forget();
    EXPECT_EQ(pagination->Bubbles().size(), 1U);
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(NextShown());
    EXPECT_FALSE(PreviousShown());
    EXPECT_EQ(pagination->Bubbles()[0]->transform()->Parent(), pagination->transform())
        << "no content: the dots sit under the widget";
}

// Walks through three pages and back, 0 to 1 to 2 to 1. Each end hides the button that would lead
// outside, and the middle page shows both.
TEST_F(OfferPagination, TheButtonsTurnThePagesAndShowOnlyWhereAPageIsLeft) {
    pagination->Setup(3).Forget();
    EXPECT_TRUE(NextShown());
    EXPECT_FALSE(PreviousShown());

    pagination->nextButton->ForceClick();
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(PreviousShown());

    pagination->nextButton->ForceClick();
    EXPECT_EQ(pagination->CurrentIndex(), 2);
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(PreviousShown());

    pagination->previousButton->ForceClick();
    // Only the pages reached by clicks are listed; the initial page 0 from Setup is not announced.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(pagination->Bubbles().size(), 3U);
    EXPECT_EQ(pool.created, 3) << "every rebuild reuses the dots";

    // Moves the selected dot without raising the event, so the list stays at three entries.
    pagination->SetPage(0);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(changes.size(), 3U) << "setting a page tells no one";

    // Switching the object off and on must not subscribe the buttons twice. From page 0 a doubled
    // subscription would turn two pages on one click and bring the list to 5 entries.
    pagination->gameObject()->SetActive(false);
    pagination->gameObject()->SetActive(true);
    pagination->nextButton->ForceClick();
    EXPECT_EQ(changes.size(), 4U) << "one subscription after a re-enable";
}

}  // namespace widgets
}  // namespace game::offers_ui_test
