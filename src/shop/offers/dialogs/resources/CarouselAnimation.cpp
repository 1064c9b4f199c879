/*
 * Moves a row from right to left in an endless linear loop and turns its travel into one event per
 * item width. OnEnable starts the Run coroutine, which after a short delay measures the row and
 * creates the tween; the tween then calls Moved on its updates. OnDisable stops both, since either
 * may be the active one.
 */
#include "shop/offers/dialogs/resources/CarouselAnimation.h"

#include <cmath>

#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "shop/offers/dialogs/resources/CarouselAnimationEventsListener.h"

namespace game {

void CarouselAnimation::Describe(engine::Schema<CarouselAnimation>& s) {
    s.Field("duration", &CarouselAnimation::duration);
    s.Field("holder", &CarouselAnimation::holder);
    s.Field("item", &CarouselAnimation::item);
    s.Field("listener", &CarouselAnimation::listener);
}

void CarouselAnimation::OnEnable() {
    if (tween_.IsPlaying()) {
        return;
    }
    routine_.Cancel();
    routine_ = engine::CancellationTokenSource();
    Run(routine_.Token()).Forget();
}

void CarouselAnimation::OnDisable() {
    tween_.Kill();
    routine_.Cancel();
}

engine::Task<void> CarouselAnimation::Run(engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    co_await engine::WaitForSecondsRealtime(kStartDelaySeconds, token);
    // The component may have been destroyed or disabled during the delay, so this comes before any
    // member is touched.
    if (alive.Expired() || token.IsCancellationRequested()) {
        co_return;
    }
    engine::RectTransform* row = holder.Get();
    if (row == nullptr) {
        co_return;
    }
    width_ = row->Size().x;
    const float itemWidth = item.Get() != nullptr ? item.Get()->Size().x : 0.0F;
    // A row 700 wide with items of 100 starts at 350 - 50 = 300 and slides to -300.
    const float start = width_ / 2.0F - itemWidth / 2.0F;
    engine::Vector2 position = row->AnchoredPosition();
    position.x = start;
    row->SetAnchoredPosition(position);
    cachedPositionX_ = start;
    tween_ = engine::DoAnchorPosX(*row, -start, duration)
                 .SetEase(engine::Ease::Linear)
                 .SetUpdate(true)
                 .SetLoops(-1, engine::LoopType::Restart)
                 .SetLink(Watch())
                 .OnUpdate([this] { Moved(); });
}

void CarouselAnimation::Moved() {
    engine::RectTransform* row = holder.Get();
    engine::RectTransform* shown = item.Get();
    // A width of zero would make the loop below endless.
    if (row == nullptr || shown == nullptr || shown->Size().x <= 0.0F) {
        return;
    }
    const float step = shown->Size().x;
    const float x = row->AnchoredPosition().x;
    // A restart puts the row back at its start: count from there.
    if (x > cachedPositionX_) {
        cachedPositionX_ = x;
    }
    // A loop, because one long frame can cover several items. With a step of 100 and the mark at
    // 300, x = 80 raises two events and leaves the mark at 100, so the odd 20 count towards the
    // next.
    while (cachedPositionX_ - x >= step) {
        cachedPositionX_ -= step;
        if (CarouselAnimationEventsListener* heard = listener.Get()) {
            heard->OnItemMoved();
        }
    }
}

}  // namespace game
