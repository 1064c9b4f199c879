/*
 * Keeps a current page index and draws it as a row of pooled dots with two arrow buttons. Setup,
 * SetPage and the two click handlers change the index and then run UpdateNavigation, which hands
 * the old dots back and takes new ones one at a time. Only the click handlers raise OnPageChanged;
 * SetPage redraws silently, so a listener may call it without causing an echo.
 */
#include "shop/offers/ui/OfferPaginationWidget.h"

#include <string>

#include "assets/pools/IUiPool.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/TransformExtensions.h"
#include "shop/ui/pagination/PaginationBubble.h"
#include "ui/core/Button.h"

namespace game {

namespace {

void SetShown(const engine::Ref<Button>& button, bool shown) {
    if (Button* target = button.Get()) {
        target->gameObject()->SetActive(shown);
    }
}

}  // namespace

void OfferPaginationWidget::Describe(engine::Schema<OfferPaginationWidget>& s) {
    s.Field("previousButton", &OfferPaginationWidget::previousButton);
    s.Field("nextButton", &OfferPaginationWidget::nextButton);
    s.Field("content", &OfferPaginationWidget::content);
}

void OfferPaginationWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferPaginationWidget::Construct);
}

void OfferPaginationWidget::Construct(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

// The click subscriptions last from enable to disable, so enabling the widget again does not leave
// two handlers on one button.
void OfferPaginationWidget::OnEnable() {
    Widget::OnEnable();
    if (Button* next = nextButton.Get()) {
        nextClick_ = next->OnClick.Subscribe(Watch(), [this] { Next(); });
    }
    if (Button* previous = previousButton.Get()) {
        previousClick_ = previous->OnClick.Subscribe(Watch(), [this] { Previous(); });
    }
}

void OfferPaginationWidget::OnDisable() {
    if (Button* next = nextButton.Get()) {
        next->OnClick.Unsubscribe(nextClick_);
    }
    if (Button* previous = previousButton.Get()) {
        previous->OnClick.Unsubscribe(previousClick_);
    }
    Widget::OnDisable();
}

// Completes once the dots are placed, unlike the other callers of UpdateNavigation, which let the
// redraw run on unawaited.
engine::Task<void> OfferPaginationWidget::Setup(int pages) {
    pages_ = pages;
    currentIndex_ = 0;
    co_await UpdateNavigation();
}

// The index counts from zero and is taken as given, without a range check.
void OfferPaginationWidget::SetPage(int index) {
    currentIndex_ = index;
    UpdateNavigation().Forget();
}

// Has no bounds check of its own: it relies on UpdateNavigation hiding the next button on the last
// page.
void OfferPaginationWidget::Next() {
    ++currentIndex_;
    // Listeners get the new index before the buttons and dots are redrawn.
    OnPageChanged.Raise(currentIndex_);
    UpdateNavigation().Forget();
}

void OfferPaginationWidget::Previous() {
    --currentIndex_;
    OnPageChanged.Raise(currentIndex_);
    UpdateNavigation().Forget();
}

engine::Task<void> OfferPaginationWidget::UpdateNavigation() {
    if (uiPool_ == nullptr) {
        co_return;
    }
    uiPool_->Put(paginationBubbles_);
    // With three pages, index 0 shows only next, index 1 shows both and index 2 only previous.
    // With one page or none, index 0 shows neither.
    SetShown(nextButton, currentIndex_ < pages_ - 1);
    SetShown(previousButton, currentIndex_ > 0);
    engine::Transform* parent = content.Get() != nullptr ? content.Get() : transform();
    // Taking a dot may suspend, and the widget may be gone on resuming, so the watch is checked
    // after each wait before any member is touched.
    const engine::LifetimeWatch alive = Watch();
    for (int page = 0; page < pages_; ++page) {
        PaginationBubble* bubble = co_await uiPool_->TakePaginationBubble();
        if (alive.Expired()) {
            co_return;
        }
        if (bubble == nullptr) {
            engine::log::Error("[OfferPaginationWidget] No page dot for page " +
                               std::to_string(page) + " in " + Name());
            co_return;
        }
        bubble->transform()->SetParent(parent, false);
        // A pooled dot may still carry the local placement of its last use.
        Extensions::ResetLocal(*bubble->transform());
        bubble->ToggleSelection(page == currentIndex_);
        paginationBubbles_.push_back(bubble);
    }
}

}  // namespace game
