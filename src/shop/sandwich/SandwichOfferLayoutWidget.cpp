/*
 * Builds a scrollable ladder from pooled elements, one per step, and scrolls to the current one.
 * Setup fills the ladder across several waits, while a purchase only redraws the old and new
 * current elements. The scroll to the next step waits until the reward dialog closes. Both
 * coroutines check after a wait that the widget still exists, and Setup also checks that no later
 * Setup has begun.
 */
#include "shop/sandwich/SandwichOfferLayoutWidget.h"

#include "assets/pools/IUiPool.h"
#include "economy/ui/RewardDialog.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/ScrollExtensions.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ISandwichOfferServices.h"
#include "shop/sandwich/ui/SandwichOfferElementWidget.h"
#include "shop/store/StoreExtensions.h"

namespace game {

void SandwichOfferLayoutWidget::Describe(engine::Schema<SandwichOfferLayoutWidget>& s) {
    s.Field("scrollRect", &SandwichOfferLayoutWidget::scrollRect);
    s.Field("scrollToNextElementCurve", &SandwichOfferLayoutWidget::scrollToNextElementCurve);
    s.Field("scrollFromBottomToTopCurve", &SandwichOfferLayoutWidget::scrollFromBottomToTopCurve);
    s.Field("scrollFromBottomToTopDuration",
            &SandwichOfferLayoutWidget::scrollFromBottomToTopDuration);
}

void SandwichOfferLayoutWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SandwichOfferLayoutWidget::ConstructLayout);
}

void SandwichOfferLayoutWidget::ConstructLayout(IUiPool& uiPool, IStoreFacade& storeFacade,
                                                ISandwichOfferFacade& sandwichOfferFacade) {
    uiPool_ = &uiPool;
    store_ = &storeFacade;
    sandwich_ = &sandwichOfferFacade;
}

void SandwichOfferLayoutWidget::OnEnable() {
    Widget::OnEnable();
    if (store_ != nullptr) {
        purchased_ = engine::ScopedSubscription(
            store_->Purchaser().OnPurchased(),
            [this](StoreProductTypeId product) { OnPurchased(product); });
    }
    // Not awaited, since getting the dialog may take time; the coroutine guards itself against the
    // widget going away.
    SubscribeToRewardDialog().Forget();
}

void SandwichOfferLayoutWidget::OnDisable() {
    purchased_.Reset();
    rewardClosing_.Reset();
    Widget::OnDisable();
}

engine::Task<void> SandwichOfferLayoutWidget::SubscribeToRewardDialog() {
    const engine::LifetimeWatch alive = Watch();
    IUIManager* ui = GetUIManager();
    // The dialog is kept after the first fetch, so later enables subscribe without waiting.
    if (rewardDialog_ == nullptr && ui != nullptr) {
        RewardDialog* dialog = co_await ui->GetDialogAsync<RewardDialog>();
        if (alive.Expired()) {
            co_return;
        }
        rewardDialog_ = dialog;
    }
    // The widget may have been disabled during the wait; subscribing then would leave a handler
    // that OnDisable had already passed by.
    if (rewardDialog_ != nullptr && gameObject()->ActiveInHierarchy()) {
        rewardClosing_ = engine::ScopedSubscription(rewardDialog_->OnBeforeClose, [this] {
            // By now Refresh has normally moved currentElement_ on, so this scrolls to the step
            // after the one bought.
            ScrollToCurrent(false, scrollToNextElementCurve, std::nullopt);
        });
    }
}

void SandwichOfferLayoutWidget::OnPurchased(StoreProductTypeId product) {
    if (StoreExtensions::IsSandwichStoreProduct(product)) {
        Refresh();
    }
}

engine::Task<void> SandwichOfferLayoutWidget::Setup(OfferTypeId offerTypeId) {
    offerTypeId_ = offerTypeId;
    // Numbers the set-ups so a stale one can stop. If run 1 is waiting for an element when run 2
    // starts, it wakes to find setupRun_ at 2 and leaves.
    const int run = ++setupRun_;
    const engine::LifetimeWatch alive = Watch();
    if (uiPool_ != nullptr) {
        // Elements go back to the pool before the list is cleared, and currentElement_ is nulled
        // because it points at one of them.
        uiPool_->Put(elementWidgets_);
    }
    elementWidgets_.clear();
    currentElement_ = nullptr;
    if (uiPool_ == nullptr || sandwich_ == nullptr) {
        co_return;
    }
    const std::vector<ISandwichOfferFacade::Step> steps = sandwich_->GetStoreProducts(offerTypeId);
    for (const ISandwichOfferFacade::Step& step : steps) {
        SandwichOfferElementWidget* element = co_await uiPool_->TakeSandwichOfferElementWidget();
        if (alive.Expired() || run != setupRun_) {
            co_return;  // a later set-up owns the ladder now
        }
        if (element == nullptr) {
            engine::log::Error("[SandwichOfferLayoutWidget] a ladder element could not be taken");
            continue;
        }
        element->transform()->SetParent(transform(), false);
        // A pooled element may still carry the placement of its last use.
        element->transform()->ResetLocal();
        element->Setup(offerTypeId, step);
        element->ShowArrow(true);
        elementWidgets_.push_back(element);
    }
    if (!elementWidgets_.empty()) {
        // The arrow leads to the next step, so the last element made loses the one it was given in
        // the loop.
        elementWidgets_.back()->ShowArrow(false);
    }
    Refresh();
    // After a frame the layout is rebuilt at once, so the scroll below works from the elements'
    // final places.
    co_await engine::NextFrame();
    if (alive.Expired() || run != setupRun_) {
        co_return;
    }
    if (auto* rect = GetRectTransform()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    ISandwichOfferSaveService& saves = sandwich_->Saves();
    // Once the long scroll has been shown, the ladder jumps straight to the current step.
    if (saves.IsScrollFromBottomToTopShown()) {
        ScrollToCurrent(true, scrollToNextElementCurve, std::nullopt);
        co_return;
    }
    if (auto* rect = GetRectTransform()) {
        engine::Vector2 position = rect->AnchoredPosition();
        // Only y changes, to start the first showing from the bottom.
        position.y = BOTTOM_POSITION;
        rect->SetAnchoredPosition(position);
    }
    ScrollToCurrent(false, scrollFromBottomToTopCurve, scrollFromBottomToTopDuration);
    // Set as soon as the scroll starts, so leaving midway still counts as shown.
    saves.SetScrollFromBottomToTopShown(true);
}

void SandwichOfferLayoutWidget::Refresh() {
    // The old current element is redrawn before it is replaced, so it shows as bought. Buying the
    // step at 1 redraws elements 1 and 2 and leaves the rest.
    if (currentElement_ != nullptr) {
        currentElement_->RefreshVisuals();
    }
    currentElement_ = nullptr;
    const int index =
        sandwich_ != nullptr ? sandwich_->GetLastNotPurchasedRewardIndex(offerTypeId_) : -1;
    // The index can be -1, or beyond the list when a purchase lands while Setup is still adding
    // elements; then nothing is current and ScrollToCurrent does nothing.
    if (index >= 0 && index < static_cast<int>(elementWidgets_.size())) {
        currentElement_ = elementWidgets_[static_cast<std::size_t>(index)];
        currentElement_->RefreshVisuals();
    }
}

void SandwichOfferLayoutWidget::ScrollToCurrent(bool instant, const engine::AnimationCurve& curve,
                                                std::optional<float> duration) {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* content = GetRectTransform();
    if (currentElement_ == nullptr || scroll == nullptr || content == nullptr) {
        return;
    }
    engine::RectTransform* target = currentElement_->GetRectTransform();
    if (target == nullptr) {
        return;
    }
    // From where the ladder stands: starting from the top would undo the scroll from the bottom.
    Extensions::ScrollToElementVertical(*target, *scroll, *content, curve, {}, false, 0.0F, false,
                                        instant, 0.0F, 0.0F, duration);
}

}  // namespace game
