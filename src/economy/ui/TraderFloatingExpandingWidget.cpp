/*
 * Keeps a floating marker in step with one trader and the state of its trades. Setup binds the
 * trader and picks icons by trade type; after that trade events recompute the badge, while target
 * tracking places the widget and sets its opacity. The two paths meet in badgeShowing_, which lets
 * badge tweens start only on a change and also decides whether the widget stays visible when its
 * target is off screen. Construct should run before Setup, since the badge check returns early
 * without the trade service.
 */
#include "economy/ui/TraderFloatingExpandingWidget.h"

#include "economy/trading/ITradeService.h"
#include "economy/trading/Trader.h"
#include "economy/ui/TrainDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

// Tween durations for the badge: it leaves four times as fast as it comes, 0.05 against 0.2.
constexpr float BADGE_OPEN = 0.2F;
constexpr float BADGE_CLOSE = 0.05F;

}  // namespace

void TraderFloatingExpandingWidget::Describe(engine::Schema<TraderFloatingExpandingWidget>& s) {
    s.Base<BaseFloatingExpandingWidget>();
    s.Field("tradeCompletedNotification",
            &TraderFloatingExpandingWidget::tradeCompletedNotification);
    s.Field("tradeTradedIcon", &TraderFloatingExpandingWidget::tradeTradedIcon);
    s.Field("tradeCompletedTradedIcon", &TraderFloatingExpandingWidget::tradeCompletedTradedIcon);
    s.Field("arrowRectTransform", &TraderFloatingExpandingWidget::arrowRectTransform);
    s.Field("traderSprite", &TraderFloatingExpandingWidget::traderSprite);
    s.Field("traderSpriteCompleted", &TraderFloatingExpandingWidget::traderSpriteCompleted);
    s.Field("machinistIcon", &TraderFloatingExpandingWidget::machinistIcon);
    s.Field("machinistIconCompleted", &TraderFloatingExpandingWidget::machinistIconCompleted);
}

void TraderFloatingExpandingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TraderFloatingExpandingWidget::Construct);
}

void TraderFloatingExpandingWidget::Construct(ITradeService& tradeService,
                                              ISceneService& sceneService,
                                              ITimeService& timeService, IUIManager& uiManager) {
    ConstructBase(timeService, sceneService, uiManager);
    tradeService_ = &tradeService;
    // Emptied first so that a second injection does not leave two handlers for the same event.
    subscriptions_.Clear();
    subscriptions_.Add(tradeService.OnTradeStateChanged(),
                       [this](const TradeData&) { RefreshBadge(); });
    // Once a scene change starts, trade events no longer reach the widget.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void TraderFloatingExpandingWidget::Setup(Trader& trader, float expandDistance) {
    BaseFloatingExpandingWidget::Setup(*trader.transform(), expandDistance);
    trader_ = &trader;
    const bool train = trader.TradeType() == TradeType::Train;
    ShowSprite(tradeTradedIcon.Get(), train ? machinistIcon : traderSprite);
    ShowSprite(tradeCompletedTradedIcon.Get(),
               train ? machinistIconCompleted : traderSpriteCompleted);
    // The badge waits hidden until a trade is done.
    if (!badgeShowing_ && tradeCompletedNotification) {
        // Skipped while the badge is showing. RefreshBadge tweens only when its flag changes, so a
        // badge shrunk here with the flag still set would not grow back.
        tradeCompletedNotification->SetLocalScale(engine::Vector3::zero);
    }
    // Relies on trader_ being set above. It picks up trades that were completed before this widget
    // was bound, without waiting for the next event.
    RefreshBadge();
}

// Scans all trades of the partner's type instead of looking at the one that changed, because a
// single completed trade is enough for the badge. With two completed and one claimed, the result
// stays true and no tween starts.
void TraderFloatingExpandingWidget::RefreshBadge() {
    if (!trader_ || tradeService_ == nullptr) {
        return;
    }
    bool completed = false;
    for (const TradeData& trade : tradeService_->GetTrades(trader_->TradeType())) {
        completed = completed || tradeService_->IsTradeCompleted(trade);
    }
    engine::RectTransform* badge = tradeCompletedNotification.Get();
    engine::Image* icon = tradeCompletedTradedIcon.Get();
    if (completed && !badgeShowing_) {
        // Set even when there is no badge or icon to animate, as tracking and UnclaimedTradesExist
        // read the flag and not the visuals.
        badgeShowing_ = true;
        if (badge != nullptr) {
            engine::DoScale(*badge, 1.0F, BADGE_OPEN).SetEase(engine::Ease::OutBack);
        }
        if (icon != nullptr) {
            engine::DoFade(*icon, 1.0F, BADGE_OPEN).SetEase(engine::Ease::InSine);
        }
    } else if (!completed && badgeShowing_) {
        badgeShowing_ = false;
        if (badge != nullptr) {
            engine::DoScale(*badge, 0.0F, BADGE_CLOSE).SetEase(engine::Ease::InSine);
        }
        if (icon != nullptr) {
            engine::DoFade(*icon, 0.0F, BADGE_CLOSE).SetEase(engine::Ease::InSine);
        }
    }
}

void TraderFloatingExpandingWidget::OnActionClicked() {
    IUIManager* ui = UIManager();
    if (!trader_ || ui == nullptr) {
        return;
    }
    // The train has a dialog type of its own. If that dialog is not found the tap does nothing; it
    // does not fall back to the trader's list.
    if (trader_->TradeType() == TradeType::Train) {
        if (auto* dialog = ui->GetDialog<TrainDialog>()) {
            dialog->Open(TradeType::Train);
        }
    } else if (auto* dialog = ui->GetDialog<TraderDialog>()) {
        dialog->Open(TradeType::Trader);
    }
}

void TraderFloatingExpandingWidget::ProcessTargetTracking(engine::Transform& target) {
    BaseFloatingExpandingWidget::ProcessTargetTracking(target);
    IUIManager* ui = UIManager();
    if (!trader_ || ui == nullptr) {
        return;
    }
    // A trader switched off in the scene hides its widget, even with a completed trade waiting.
    if (!trader_->gameObject()->ActiveInHierarchy()) {
        SetAlpha(0.0F);
        return;
    }
    // The offset is added in world space before the conversion: a target at height 2 with a
    // yOffset of 1.5 is projected from height 3.5.
    const UiSpacePosition place =
        ui->ConvertWorldToUISpace(target.Position() + engine::Vector3(0.0F, yOffset, 0.0F));
    if (place.onScreen) {
        StepTowards(place.uiPosition);
        SetAlpha(1.0F);
        PlayMaximizedAnimation(arrowRectTransform.Get(), tradeCompletedNotification.Get());
    } else if (badgeShowing_) {
        // Off screen the raw position would lie outside the view, so the clamped one is used.
        StepTowards(place.clampedUiPosition);
        SetAlpha(1.0F);
        PlayMinimizedAnimation(arrowRectTransform.Get(), tradeCompletedNotification.Get());
    } else {
        // Only the opacity changes here; this branch does not move the widget.
        SetAlpha(0.0F);
    }
}

}  // namespace game
