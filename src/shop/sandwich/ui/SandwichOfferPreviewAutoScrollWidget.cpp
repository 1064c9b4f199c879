/*
 * Fills a row with pooled previews of the steps not yet bought and scrolls it by one preview at a
 * time. Setup clears the former run, then starts Fill and, when more than one reward is left,
 * Carousel; the two are detached coroutines, each with its own cancellation source. Both work on
 * previews_, which Fill appends to while Carousel may already be waiting. Each turn of Carousel
 * refreshes the lock, moves the row and calls OnMoveCompleted, which advances the index and wraps
 * the row. StopRoutines has to come before the previews are given back.
 */
#include "shop/sandwich/ui/SandwichOfferPreviewAutoScrollWidget.h"

#include <algorithm>

#include "assets/pools/IUiPool.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utils/TweenWaits.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ui/SandwichOfferElementPreviewWidget.h"

namespace game {

void SandwichOfferPreviewAutoScrollWidget::Describe(
    engine::Schema<SandwichOfferPreviewAutoScrollWidget>& s) {
    s.Field("lockImage", &SandwichOfferPreviewAutoScrollWidget::lockImage);
    s.Field("previewWidgetsParent", &SandwichOfferPreviewAutoScrollWidget::previewWidgetsParent);
    s.Field("previewWidgetsScrollDuration",
            &SandwichOfferPreviewAutoScrollWidget::previewWidgetsScrollDuration);
    s.Field("delayBetweenScroll", &SandwichOfferPreviewAutoScrollWidget::delayBetweenScroll);
    s.Field("previewWidgetsScrollAnimationCurve",
            &SandwichOfferPreviewAutoScrollWidget::previewWidgetsScrollAnimationCurve);
}

void SandwichOfferPreviewAutoScrollWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SandwichOfferPreviewAutoScrollWidget::ConstructCarousel);
}

void SandwichOfferPreviewAutoScrollWidget::ConstructCarousel(
    IUiPool& uiPool, ISandwichOfferFacade& sandwichOfferFacade) {
    uiPool_ = &uiPool;
    sandwich_ = &sandwichOfferFacade;
}

void SandwichOfferPreviewAutoScrollWidget::StopRoutines() {
    // Cancelling lets a suspended coroutine see that its run is over; the reset then empties the
    // optional, which is also what makes CarouselRunning false.
    for (std::optional<engine::CancellationTokenSource>* source : {&fill_, &carousel_}) {
        if (source->has_value()) {
            (*source)->Cancel();
            (*source)->Dispose();
            source->reset();
        }
    }
    // Killed after the cancelling, so the token is already cancelled when a carousel waiting on
    // this tween resumes.
    move_.Kill();
}

void SandwichOfferPreviewAutoScrollWidget::Cleanup() {
    // Stopping comes first, or a Fill still waiting for the pool could add a preview to the list
    // after it was emptied. The pool then gets the previews before clear() drops the only pointers
    // to them kept here.
    StopRoutines();
    if (uiPool_ != nullptr) {
        uiPool_->Put(previews_);
    }
    previews_.clear();
    currentElementIndex_ = 0;
}

// The previews go back at the next set-up: a disabling at the scene's end may come after
// the pool is gone.
void SandwichOfferPreviewAutoScrollWidget::OnDisable() {
    StopRoutines();
    // StopRoutines leaves the lock's fade alone, so it is ended separately here.
    lockFade_.Kill();
    Widget::OnDisable();
}

void SandwichOfferPreviewAutoScrollWidget::Setup(OfferTypeId kind) {
    offerTypeId_ = kind;
    if (sandwich_ == nullptr || sandwich_->GetStoreProducts(kind).empty()) {
        engine::log::Error(
            "SandwichOfferPreviewAutoScrollWidget is setup with empty elements list");
        return;
    }
    Cleanup();
    engine::RectTransform* row = previewWidgetsParent.Get();
    // A run stopped midway leaves the row shifted, for example at x = -295 after one move; only x
    // is reset, and y keeps its layout value.
    if (row != nullptr) {
        row->SetAnchoredPosition({0.0F, row->AnchoredPosition().y});
    }
    fill_.emplace();
    // Setup does not wait for the previews: they join the row as the pool delivers them, while the
    // code below goes on.
    Fill(kind, fill_->Token()).Forget();
    // Hides the lock with a zero-length fade and ends any fade of the former run; RefreshLock
    // decides anew before the first move.
    FadeLock(0.0F, 0.0F);
    if (sandwich_->IsSingleRewardLeft(kind)) {
        if (row != nullptr) {
            row->SetAnchoredPosition({0.0F, row->AnchoredPosition().y});
        }
        return;
    }
    carousel_.emplace();
    Carousel(carousel_->Token()).Forget();
}

engine::Task<void> SandwichOfferPreviewAutoScrollWidget::Fill(OfferTypeId kind,
                                                              engine::CancellationToken token) {
    if (uiPool_ == nullptr) {
        co_return;
    }
    // Kept as a local for the whole coroutine, so the loop does not depend on the ladder staying
    // unchanged while it is suspended on the pool.
    const std::vector<ISandwichOfferFacade::Step> steps =
        sandwich_->GetNotPurchasedStoreProducts(kind);
    for (const ISandwichOfferFacade::Step& step : steps) {
        SandwichOfferElementPreviewWidget* preview =
            co_await uiPool_->TakeSandwichOfferElementPreviewWidget();
        // Checked after every await, because a new Setup may have emptied previews_ meanwhile;
        // adding this preview would mix an old run into the new one.
        if (token.IsCancellationRequested()) {
            if (preview != nullptr) {
                uiPool_->Put(preview);  // taken for a set-up that is over
            }
            co_return;
        }
        if (preview == nullptr) {
            engine::log::Error(
                "[SandwichOfferPreviewAutoScrollWidget] a preview could not be taken");
            continue;
        }
        if (engine::RectTransform* row = previewWidgetsParent.Get()) {
            preview->transform()->SetParent(row, false);
        }
        // Done after the parenting, since local values are relative to the parent; a reused
        // preview may still carry those of its former place.
        preview->transform()->ResetLocal();
        preview->Setup(step);
        previews_.push_back(preview);
    }
}

engine::Task<void> SandwichOfferPreviewAutoScrollWidget::Carousel(engine::CancellationToken token) {
    try {
        for (;;) {
            // The wait comes before the move, so the first preview also gets its time in view.
            // With the default values a turn takes 2.0 s of waiting and 0.4 s of moving.
            co_await engine::DelayRealtime(delayBetweenScroll, token);
            // Fetched again each turn, as the row may have gone during the wait.
            engine::RectTransform* row = previewWidgetsParent.Get();
            if (row == nullptr) {
                co_return;
            }
            // Runs before the move, so the lock changes while the next preview slides in, not
            // after it has arrived.
            RefreshLock();
            // The target is relative to the current place: from 0 the row goes to -295, then to
            // -590, until OnMoveCompleted puts it back to 0.
            const float x = row->AnchoredPosition().x;
            move_ =
                engine::DoAnchorPosX(*row, x - SINGLE_SCROLL_OFFSET, previewWidgetsScrollDuration)
                    .SetEase(previewWidgetsScrollAnimationCurve)
                    .SetUpdate(true)
                    .SetLink(Watch());
            co_await UntilTweenEnds(move_, token);
            OnMoveCompleted();
        }
    } catch (const engine::OperationCanceledError&) {
        // Cancelling is the ordinary way out of the endless loop, so it ends the task without a
        // log.
        co_return;
    }
}

void SandwichOfferPreviewAutoScrollWidget::OnMoveCompleted() {
    ++currentElementIndex_;
    // With previews A B C D the index reaches 3 on the third move, 3 + 1 equals 4, and the row
    // wraps with D in view. After the increment the sum is at least 2, so the rotation below has
    // at least two previews to work on.
    if (currentElementIndex_ + 1 != static_cast<int>(previews_.size())) {
        return;
    }
    // Rotating over reverse iterators by one brings the last element to the front: A B C D becomes
    // D A B C.
    std::rotate(previews_.rbegin(), previews_.rbegin() + 1, previews_.rend());
    // The children must follow the list's new order, because x = 0 shows the first child. D was in
    // view before and is again after the reset, so no jump is seen; the reorder and the reset
    // therefore belong in the same call.
    for (std::size_t i = 0; i < previews_.size(); ++i) {
        previews_[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    if (engine::RectTransform* row = previewWidgetsParent.Get()) {
        row->SetAnchoredPosition({0.0F, row->AnchoredPosition().y});
    }
    currentElementIndex_ = 0;
}

void SandwichOfferPreviewAutoScrollWidget::RefreshLock() {
    if (previews_.empty() || sandwich_ == nullptr) {
        return;
    }
    // The index still names the preview in view, so the one about to arrive is index + 1, or the
    // first when that runs past the end. With four previews, index 2 gives 3.
    const std::size_t next = static_cast<std::size_t>(currentElementIndex_ + 1) < previews_.size()
                                 ? static_cast<std::size_t>(currentElementIndex_ + 1)
                                 : 0;
    const bool locked = sandwich_->ShouldHaveLock(offerTypeId_, previews_[next]->ProductConfig());
    FadeLock(locked ? 1.0F : 0.0F, kLockFadeSeconds);
}

void SandwichOfferPreviewAutoScrollWidget::FadeLock(float alpha, float duration) {
    engine::Image* lock = lockImage.Get();
    // The former fade is ended first, so two tweens never drive the lock's alpha at once.
    lockFade_.Kill();
    if (lock == nullptr) {
        return;
    }
    lockFade_ = engine::DoFade(*lock, alpha, duration).SetUpdate(true).SetLink(Watch());
}

}  // namespace game
