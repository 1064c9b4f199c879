/*
 * Checks the daily resource card and the carousel that moves its row of items. The card reads the
 * day's purchase count and the gatherable resources when it is enabled, refreshes when the store
 * reports a purchase, and passes a click on as a request for an offer. The carousel moves the row
 * and raises an event per item width, and on each such event the card puts the next pack into a
 * widget that has left the view. The two are tested apart: the card's tests raise the event by
 * hand, and the carousel's test only counts it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/dialogs/resources/CarouselAnimation.h"
#include "shop/offers/dialogs/resources/CarouselAnimationEventsListener.h"
#include "shop/offers/dialogs/resources/DailyResourceOfferPackWidget.h"
#include "tests/shop/offers/dialogs/ResourceOfferRig.h"
#include "ui/widgets/ItemWidget.h"

namespace game::offers_test {
namespace daily_card {

using engine::LogLevel;
using P = StoreProductTypeId;

// Offers asked for, none shown.
class AskedOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { asked.push_back(type); }
    std::vector<OfferTypeId> asked;
};

// The daily card as its template holds it, with three item widgets side by side.
class DailyCard : public ResourceOfferRig {
protected:
    DailyCard() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("DailyResourceOfferPackWidget");
        card = root.gameObject()->AddComponent<DailyResourceOfferPackWidget>();
        card->availableText =
            scene.AddRect("Available", &root).gameObject()->AddComponent<engine::Text>();
        card->labelText = scene.AddRect("Label", &root).gameObject()->AddComponent<engine::Text>();
        card->footerSellInfo = scene.AddRect("Sell", &root).gameObject();
        card->footerSoldInfo = scene.AddRect("Sold", &root).gameObject();
        listener = scene.AddRect("Row", &root)
                       .gameObject()
                       ->AddComponent<CarouselAnimationEventsListener>();
        card->carouselAnimationEventsListener = listener;
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform& item = scene.AddRect("Item" + std::to_string(i), &root);
            // The widgets stand at x = -100, 0 and 100. The refill goes by these positions, so the
            // third widget is the first to be refilled.
            item.SetAnchoredPosition({-100.0F + 100.0F * static_cast<float>(i), 0.0F});
            auto* widget = item.gameObject()->AddComponent<ItemWidget>();
            widget->infoText =
                scene.AddRect("Info", &item).gameObject()->AddComponent<engine::Text>();
            card->itemWidgets.emplace_back(widget);
        }
        card->ConstructCard(offers.configs.service, texts, ui, offers.inventory, asked,
                            offers.store);
        root.gameObject()->SetActive(false);
        texts.texts["AVAILABLE"] = "AVAILABLE";
    }

    // Switching off first makes sure that the card is enabled anew even when it was already
    // showing, since that is when it rebuilds.
    void Enable() {
        card->gameObject()->SetActive(false);
        card->gameObject()->SetActive(true);
    }
    std::string Available() const { return card->availableText.Get()->GetText(); }
    bool Sold() const { return card->footerSoldInfo.Get()->ActiveSelf(); }
    bool Selling() const { return card->footerSellInfo.Get()->ActiveSelf(); }
    std::vector<std::string> Items() const {
        std::vector<std::string> shown;
        for (const auto& widget : card->itemWidgets) {
            shown.push_back(widget.Get()->infoText.Get()->GetText());
        }
        return shown;
    }
    void MoveItem(std::size_t i, float x) {
        card->itemWidgets[i].Get()->GetRectTransform()->SetAnchoredPosition({x, 0.0F});
    }
    void Bought(int count) {
        // The count must be stored before the event is raised, because the card reads it while
        // handling the event. It is the day's total and not an addition: Bought(1) and then
        // Bought(3) means three purchases, with 3 - 3 = 0 left.
        offers.Buy(P::DailyResources1x, count);
        offers.store.purchased.Raise(P::DailyResources1x);
    }

    AskedOffers asked;
    DailyResourceOfferPackWidget* card = nullptr;
    CarouselAnimationEventsListener* listener = nullptr;
};

TEST_F(DailyCard, CountsTheDaysPurchasesLeftAndRefusesAFourthUntilTheReset) {
    Gather({{"Wood", 0}});
    Enable();
    EXPECT_EQ(Available(), "3/3 AVAILABLE");
    EXPECT_TRUE(Selling());
    EXPECT_FALSE(Sold());
    card->ClickPerformed();
    EXPECT_EQ(asked.asked, std::vector<OfferTypeId>{OfferTypeId{10}});

    Bought(1);
    EXPECT_EQ(Available(), "2/3 AVAILABLE") << "refreshed by the purchase";
    Bought(3);
    EXPECT_EQ(Available(), "0/3 AVAILABLE");
    EXPECT_TRUE(Sold());
    EXPECT_FALSE(Selling());
    // The capture starts just before the refused click, so the message found comes from that
    // click.
    engine::LogCapture log;
    card->ClickPerformed();
    EXPECT_EQ(asked.asked.size(), 1U) << "a fourth purchase is not offered";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MORE_OFFERS_NEXT_DAY"));

    // The daily reset sets the count back; the card rebuilds when it shows again.
    offers.Buy(P::DailyResources1x, 0);
    // Setting the count raises no event, so without this the card would go on showing 0/3.
    Enable();
    EXPECT_EQ(Available(), "3/3 AVAILABLE");
}

TEST_F(DailyCard, ShowsOnlyGatherablePacksAndTheCarouselRefillsTheRightMostWidgetInTurn) {
    // Only these three of the product's packs can be offered. Their amounts, 300 for Wood, 200 for
    // Metal and 150 for Plastic, identify them in the widget texts below.
    Gather({{"Wood", 0}, {"Metal", 0}, {"Plastic", 0}});
    Enable();
    ASSERT_EQ(card->AvailableRewardResources().size(), 3U) << "of the eight, three gatherable";
    EXPECT_EQ(Items(), (std::vector<std::string>{"300", "200", "150"}));

    listener->OnItemMoved();  // from the index 7, past the three packs: the first again
    EXPECT_EQ(Items(), (std::vector<std::string>{"300", "200", "300"}));
    // The widgets are now at -100, 0 and -200. Only an x above 0 counts as being to the right, so
    // none qualifies and the second pack, 200, goes to the first widget.
    MoveItem(2, -200.0F);
    listener->OnItemMoved();  // none right of 0: the first widget
    EXPECT_EQ(Items(), (std::vector<std::string>{"200", "200", "300"}));
    // At 150 the middle widget is the only one right of 0, so it receives the third pack, 150.
    MoveItem(1, 150.0F);
    listener->OnItemMoved();
    EXPECT_EQ(Items(), (std::vector<std::string>{"200", "150", "300"}));
    listener->OnItemMoved();  // wraps
    EXPECT_EQ(Items(), (std::vector<std::string>{"200", "300", "300"}));
    // The index moves on before it is used: from 7 it goes to 0, then 1, 2 and 0 again. After a
    // refill it is the place of the pack just shown.
    EXPECT_EQ(card->nextToShowDataIndex, 0);
}

// The row starts a tenth of a second after it shows, centred on its first item, slides
// across in real time and tells the card once per item width moved; hidden, it stops.
TEST(CarouselAnimation, SlidesTheRowInRealTimeAndTellsOfEachItemMovedOn) {
    engine::UiTestScene scene;
    engine::RectTransform& row = scene.AddRect("Row");
    // The row is inactive while its parts are added and filled in, so the carousel starts only at
    // the activation below, with every field set.
    row.gameObject()->SetActive(false);
    row.SetSizeDelta({960.0F, 140.0F});
    engine::RectTransform& item = scene.AddRect("Item", &row);
    item.SetSizeDelta({120.0F, 120.0F});
    auto* heard = row.gameObject()->AddComponent<CarouselAnimationEventsListener>();
    auto* carousel = row.gameObject()->AddComponent<CarouselAnimation>();
    carousel->holder = &row;
    carousel->item = &item;
    carousel->listener = heard;
    // The way is the row's width less one item, 960 - 120 = 840 units, covered in 2 seconds.
    carousel->duration = 2.0F;  // 840 units each way: 420 a second
    int moved = 0;
    heard->OnCarouselItemMoved.Subscribe([&moved] { ++moved; });
    engine::Time::SetTimeScale(0.0F);  // real time: a paused game still moves it
    row.gameObject()->SetActive(true);
    // Eight frames are about 0.133 s, of which 0.1 s is the wait. The row has moved for some 0.033
    // s, or 14 units, and is still within 30 of its start at 840 / 2 = 420.
    for (int i = 0; i < 8; ++i) {
        scene.Step(1.0F / 60.0F);
    }
    EXPECT_TRUE(carousel->IsMoving());
    EXPECT_NEAR(row.AnchoredPosition().x, 420.0F, 30.0F);
    EXPECT_EQ(moved, 0);
    // One more second moves the row about 420 units. At 120 units an item that is 3.5 widths, and
    // only whole ones are told.
    for (int i = 0; i < 60; ++i) {
        scene.Step(1.0F / 60.0F);
    }
    EXPECT_EQ(moved, 3) << "about 420 units: three item widths";
    row.gameObject()->SetActive(false);
    const float stopped = row.AnchoredPosition().x;
    row.gameObject()->SetActive(true);
    // One frame, about 0.017 s, is shorter than the starting wait of 0.1 s. Any movement here
    // would mean that the earlier slide was still running.
    scene.Step(1.0F / 60.0F);
    EXPECT_FLOAT_EQ(row.AnchoredPosition().x, stopped) << "stopped; a new start waits again";
    // The time scale is shared by the whole process, so the zero set above must not reach the next
    // test.
    engine::Time::ResetForTests();
}

}  // namespace daily_card
}  // namespace game::offers_test
