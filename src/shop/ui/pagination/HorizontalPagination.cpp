/*
 * Keeps one current page index and makes the row, the arrows, the pages and the dots agree with
 * it. Arrow clicks and swipes go through GoToPack, which clamps the index, slides the row if the
 * index changed and then calls UpdateNavigation to refresh the rest. Pages are found again from
 * the children on each call, so the order of that search is the page order and no list needs
 * updating when pages come or go.
 */
#include "shop/ui/pagination/HorizontalPagination.h"

#include <algorithm>
#include <cstddef>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/scenes/ISceneService.h"
#include "shop/ui/pagination/PaginationBubble.h"
#include "shop/ui/pagination/SwipeReader.h"
#include "ui/core/Button.h"

namespace game {

void HorizontalPagination::Describe(engine::Schema<HorizontalPagination>& s) {
    s.Field("swipeReader", &HorizontalPagination::swipeReader);
    s.Field("horizontalLayoutGroup", &HorizontalPagination::horizontalLayoutGroup);
    s.Field("packHolderRect", &HorizontalPagination::packHolderRect);
    s.Field("nextPackButton", &HorizontalPagination::nextPackButton);
    s.Field("previousPackButton", &HorizontalPagination::previousPackButton);
    s.Field("bubblePool", &HorizontalPagination::bubblePool);
}

void HorizontalPagination::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HorizontalPagination::ConstructPagination);
}

void HorizontalPagination::ConstructPagination(ISceneService& sceneService) {
    if (Button* next = nextPackButton.Get()) {
        nextClick_ = engine::ScopedSubscription(next->OnClick, [this] { NavigateToNextPack(); });
    }
    if (Button* previous = previousPackButton.Get()) {
        previousClick_ =
            engine::ScopedSubscription(previous->OnClick, [this] { NavigateToPreviousPack(); });
    }
    if (SwipeReader* reader = swipeReader.Get()) {
        swipe_ = engine::ScopedSubscription(
            reader->OnSwipe,
            [this](const std::vector<SwipeDirection>& directions) { OnSwipe(directions); });
    }
    // Once a scene change starts, clicks and swipes no longer reach the pager, so they begin no
    // new slide while the scene goes.
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

void HorizontalPagination::Unsubscribe() {
    nextClick_.Reset();
    previousClick_.Reset();
    swipe_.Reset();
    // Its own subscription goes last: the scene service is still raising it.
}

std::vector<IHidableElement*> HorizontalPagination::Pages() const {
    std::vector<IHidableElement*> pages;
    for (IHidableElement* page : gameObject()->GetComponentsInChildren<IHidableElement>(false)) {
        if (page->PageObject() != nullptr && page->PageObject()->ActiveSelf()) {
            pages.push_back(page);
        }
    }
    return pages;
}

engine::Transform& HorizontalPagination::PageParent() const {
    engine::RectTransform* holder = packHolderRect.Get();
    return holder != nullptr ? *holder : *transform();
}

float HorizontalPagination::StepWidth() const {
    const std::vector<IHidableElement*> pages = Pages();
    if (pages.empty()) {
        return 0.0F;
    }
    const auto* rect = dynamic_cast<const engine::RectTransform*>(pages.front()->PageTransform());
    const float width = rect != nullptr ? rect->SizeDelta().x : 0.0F;
    const engine::HorizontalLayoutGroup* layout = horizontalLayoutGroup.Get();
    // The distance between two neighbours: a width of 600 with spacing 20 gives 620. The first
    // page stands for all of them.
    return width + (layout != nullptr ? layout->GetSettings().spacing : 0.0F);
}

void HorizontalPagination::GoToPack(int index, bool instant) {
    const int count = static_cast<int>(Pages().size());
    // With no page a request for 0 or more gives -1.
    const int clamped = index < 0 ? 0 : std::min(index, count - 1);
    // Asking for the current page leaves the row where it stands, yet the refresh at the end still
    // runs. An index of -1 left by an empty pager differs from 0, so a later GoToCurrent with
    // pages goes to the first.
    if (clamped != currentPackIndex_) {
        currentPackIndex_ = clamped;
        if (engine::RectTransform* holder = packHolderRect.Get()) {
            // A slide still running would keep writing the same x, so it ends before the new
            // position is set.
            engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(holder));
            // Index 2 with a step of 620 puts the row at -1240.
            const float x = -static_cast<float>(clamped) * StepWidth();
            if (instant) {
                holder->SetAnchoredPosition({x, holder->AnchoredPosition().y});
            } else {
                // Runs on real time, so pages still turn while game time is stopped.
                engine::DoAnchorPosX(*holder, x, PACK_MOVEMENT_TIME)
                    .SetEase(PACK_MOVEMENT_EASE)
                    .SetUpdate(true);
            }
        }
    }
    UpdateNavigation(instant);
}

// Takes the index as it stands; only GoToPack clamps it.
void HorizontalPagination::UpdateNavigation(bool instant) {
    const std::vector<IHidableElement*> pages = Pages();
    const int count = static_cast<int>(pages.size());
    if (Button* next = nextPackButton.Get()) {
        // With 3 pages, index 0 offers only next, 1 offers both and 2 only previous.
        next->gameObject()->SetActive(count > 0 && currentPackIndex_ < count - 1);
    }
    if (Button* previous = previousPackButton.Get()) {
        previous->gameObject()->SetActive(count > 0 && currentPackIndex_ > 0);
    }
    for (int position = 0; position < count; ++position) {
        IHidableElement* page = pages[static_cast<std::size_t>(position)];
        if (position == currentPackIndex_) {
            page->Show(instant);
        } else {
            page->Hide(instant);
        }
    }
    GameObjectPool* pool = bubblePool.Get();
    if (pool == nullptr) {
        return;
    }
    // Dots are rebuilt on each refresh. The old ones go before the count is checked, so a row down
    // to one page shows none.
    pool->DisableAll(true);
    if (count <= 1) {
        return;
    }
    for (int position = 0; position < count; ++position) {
        if (PaginationBubble* bubble = pool->Take<PaginationBubble>()) {
            bubble->ToggleSelection(position == currentPackIndex_);
        }
    }
}

void HorizontalPagination::OnSwipe(const std::vector<SwipeDirection>& directions) {
    const auto has = [&directions](SwipeDirection direction) {
        return std::find(directions.begin(), directions.end(), direction) != directions.end();
    };
    // A swipe to the right brings the previous page. The reader gives at most one sideways
    // direction, so only one of the two steps runs.
    if (has(SwipeDirection::Right)) {
        GoToPack(currentPackIndex_ - 1, false);
    }
    if (has(SwipeDirection::Left)) {
        GoToPack(currentPackIndex_ + 1, false);
    }
}

}  // namespace game
