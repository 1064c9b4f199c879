/*
 * Drives a trader's floating widget through fake scene, time and trade services and checks its
 * completed-trade badge and its off-screen form. The fixture wires the widget's parts by hand and
 * hands it the fakes. Each test then fills the fake trade list, calls Setup, and lets tweens run
 * before it reads scales. Badge and size changes are animated, so a scale is meaningful only after
 * Tweens, while alpha and the minimised flag are read straight after tracking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/trading/Trader.h"
#include "economy/ui/TraderDialog.h"
#include "economy/ui/TraderFloatingExpandingWidget.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/FakeTradeService.h"
#include "support/WorldFrames.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

// The partner's trades; those started "done" are completed.
class DoneTrades : public test_support::FakeTradeService {
public:
    bool IsTradeCompleted(const TradeData& trade) override { return trade.startTime == "done"; }
    // Claiming the first completed one.
    void ClaimOne() {
        // Erasing invalidates the iterator, so the loop must leave at once; this also limits a
        // call to one claim, even when several trades are done.
        for (auto it = trades.begin(); it != trades.end(); ++it) {
            if (it->startTime == "done") {
                trades.erase(it);
                break;
            }
        }
        // Raised after the removal, so a listener that recounts the trades no longer finds the
        // claimed one. The payload is an empty trade, so it does not tell which trade went.
        changed.Raise(TradeData{});
    }
};

// The trader's widget on the canvas with its badge, over a trader in the world.
class TraderFloatingExpandingWidgetTest : public testing::UiFixture {
protected:
    TraderFloatingExpandingWidgetTest() {
        engine::Time::ResetForTests();
        trader = scene.GetWorld().CreateGameObject("Trader")->AddComponent<Trader>();
        engine::RectTransform& rect = scene.AddRect("TraderWidget");
        widget = rect.gameObject()->AddComponent<TraderFloatingExpandingWidget>();
        // The widget's parts are assigned by hand here and must be in place before the tests call
        // Setup, which works on the badge and the canvas group.
        widget->rectTransform = &rect;
        widget->canvasGroup = rect.gameObject()->AddComponent<engine::CanvasGroup>();
        widget->tradeCompletedNotification = &scene.AddRect("Badge", &rect);
        widget->tradeCompletedTradedIcon =
            scene.AddRect("Done", &rect).gameObject()->AddComponent<engine::Image>();
        widget->Construct(trades, scenes, clock, ui);
    }
    ~TraderFloatingExpandingWidgetTest() override {
        // The scene start is raised while the widget still exists; the world's objects are
        // destroyed after it, and the global time state is reset last for the next test.
        scenes.started.Raise();
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::Time::ResetForTests();
    }
    float BadgeScale() const { return widget->tradeCompletedNotification->LocalScale().x; }
    // Tweens live in a shared manager that the test moves by hand; both of its time arguments get
    // the same step.
    void Tweens(float seconds) { engine::TweenManager::Current().Update(seconds, seconds); }

    test_support::FakeSceneService scenes;
    test_support::FakeTimeService clock;
    DoneTrades trades;
    Trader* trader = nullptr;
    TraderFloatingExpandingWidget* widget = nullptr;
};

TEST_F(TraderFloatingExpandingWidgetTest, TheBadgeStaysUntilTheLastCompletedTradeIsClaimed) {
    // Two trades are done and one, with an empty start time, is still open. The claims take the
    // done count from 2 to 1 to 0, and the open trade must not keep the badge up at the end.
    trades.trades = {TradeData{{}, "done"}, TradeData{{}, "done"}, TradeData{{}, ""}};
    widget->Setup(*trader, 4.0F);
    Tweens(0.3F);
    EXPECT_TRUE(widget->UnclaimedTradesExist());
    EXPECT_FLOAT_EQ(BadgeScale(), 1.0F);

    trades.ClaimOne();
    Tweens(0.3F);
    EXPECT_TRUE(widget->UnclaimedTradesExist());
    EXPECT_FLOAT_EQ(BadgeScale(), 1.0F);

    trades.ClaimOne();
    // A shorter run than the 0.3 s given to showing: the badge must be fully gone within 0.1 s.
    Tweens(0.1F);
    EXPECT_FALSE(widget->UnclaimedTradesExist());
    EXPECT_FLOAT_EQ(BadgeScale(), 0.0F);
}

TEST_F(TraderFloatingExpandingWidgetTest, OffScreenItWaitsSmallAtTheEdgeOnlyWithATradeToClaim) {
    ui.worldToUi.onScreen = false;
    // Where the fake projection puts the target once it is held to the screen edge.
    ui.worldToUi.clampedUiPosition = {70.0F, 380.0F, 0.0F};
    struct {
        bool completed;
        float alpha;
        // The order of the cases matters: the second leaves the same widget minimised, and the
        // scale check after the loop builds on that.
        bool minimized;
    } cases[] = {{false, 0.0F, false}, {true, 1.0F, true}};
    for (const auto& c : cases) {
        trades.trades = {TradeData{{}, c.completed ? "done" : ""}};
        widget->Setup(*trader, 4.0F);
        widget->ProcessTargetTracking(*trader->transform());
        EXPECT_FLOAT_EQ(widget->canvasGroup->Alpha(), c.alpha) << c.completed;
        EXPECT_EQ(widget->Minimized(), c.minimized) << c.completed;
    }
    // The minimised flag has already flipped during tracking; the scale follows by tween and needs
    // this time to reach its end value.
    Tweens(0.3F);
    EXPECT_FLOAT_EQ(widget->rectTransform->LocalScale().x,
                    TraderFloatingExpandingWidget::MINIMIZED_SCALE);

    // Back on screen, the next tracking call alone must undo the minimised form, without another
    // Setup.
    ui.worldToUi.onScreen = true;
    widget->ProcessTargetTracking(*trader->transform());
    Tweens(0.3F);
    EXPECT_FALSE(widget->Minimized());
    EXPECT_FLOAT_EQ(widget->rectTransform->LocalScale().x,
                    TraderFloatingExpandingWidget::MAXIMIZED_SCALE);
}

}  // namespace
}  // namespace game
