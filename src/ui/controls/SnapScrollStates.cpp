/*
 * Runs a snapping carousel as a chain of short-lived states that hand the same data pointer from
 * one to the next. A drag leads from rest through scrolling, coasting and an accelerating pull
 * back to rest; a click leads through a target calculation and a timed glide to the same end.
 * Transitions start inside the states' own methods, so a state that may be replaced while its code
 * is running first takes a shared reference to itself, or makes the transition its last act.
 */
#include "ui/controls/SnapScrollStates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "ui/controls/SnapScrollData.h"
#include "ui/controls/SnapScrollView.h"
#include "ui/input/IInputService.h"

namespace game {
namespace {

// The tolerance scales with the larger magnitude: around -600 it is about 0.0006. The tiny floor
// keeps it above zero when both values are 0.
bool OnTarget(float x, float target) {
    const float tolerance = std::max(1e-6F * std::max(std::abs(x), std::abs(target)),
                                     std::numeric_limits<float>::denorm_min() * 8.0F);
    return std::abs(x - target) <= tolerance;
}

}  // namespace

SnapScrollViewStateMachine::~SnapScrollViewStateMachine() = default;

// Only the address is passed on, so the data must outlive the machine's use of it.
void SnapScrollViewStateMachine::Setup(SnapScrollData& data) {
    Enter<SnappedState>(&data);
}

SnappedState::~SnappedState() = default;

void SnappedState::Enter(SnapScrollData* data) {
    data_ = data;
    for (const engine::Ref<SnapScrollWidget>& widget : data_->snapWidgets) {
        if (SnapScrollWidget* element = widget.Get()) {
            clicks_.emplace_back(element->OnClick, [this](SnapScrollWidget& clicked) {
                // Holds this state until the callback returns, because the transition can drop the
                // machine's reference to it.
                const std::shared_ptr<IState> keep = shared_from_this();
                machine_.Enter<MoveToSpecificElementState>(data_, &clicked);
            });
        }
    }
}

void SnappedState::Exit() {
    // Ends the click subscriptions, so a click after leaving rest cannot start a glide from this
    // state.
    clicks_.clear();
}

void SnappedState::Process(float&) {
    if (engine::Input::TouchCount() == 0) {
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        touchStart_ = touch.position;
        touchBegan_ = true;
        return;
    }
    // A touch that began before this rest has no start of its own to measure from.
    if (touch.phase != engine::TouchPhase::Moved || !touchBegan_) {
        return;
    }
    const engine::Vector2 moved = touchStart_ - touch.position;
    // Only the horizontal part counts: with a threshold of 10, a move of (12, 40) starts a scroll
    // and (8, 40) does not. The squared length test rejects a motionless touch even at threshold
    // 0.
    if (moved.SqrMagnitude() >= 1e-10F && std::abs(moved.x) > data_->scrollingEnterThreshold) {
        const std::shared_ptr<IState> keep = shared_from_this();
        machine_.Enter<ScrollingState>(data_);
    }
}

ScrollingState::~ScrollingState() = default;

void ScrollingState::Enter(SnapScrollData* data) {
    data_ = data;
    data_->StopScrollRect();
    // Measured once on entry; later layout changes do not affect this state.
    pitch_ = data_->Pitch();
}

void ScrollingState::Process(float&) {
    data_->UpdateClosest(pitch_);
    if (input_.IsTapReleased()) {
        const std::shared_ptr<IState> keep = shared_from_this();
        machine_.Enter<MovingState>(data_);
    }
}

MovingState::~MovingState() = default;

void MovingState::Enter(SnapScrollData* data) {
    data_ = data;
    const engine::ScrollRect* scroll = data_->scrollRect.Get();
    // Taken from the speed at release: 800 gives a limit of 400. At rest, or with no scroll rect,
    // the limit is 0 and the first Process moves on.
    stopSpeed_ =
        scroll != nullptr ? scroll->Velocity().Magnitude() * magnitudeSmoothingMultiplier : 0.0F;
    pitch_ = data_->Pitch();
}

void MovingState::Process(float&) {
    data_->UpdateClosest(pitch_);
    const engine::ScrollRect* scroll = data_->scrollRect.Get();
    const float speed = scroll != nullptr ? scroll->Velocity().Magnitude() : 0.0F;
    if (speed <= stopSpeed_) {
        const std::shared_ptr<IState> keep = shared_from_this();
        machine_.Enter<SnappingInProgressState>(data_);
    }
}

SnappingInProgressState::~SnappingInProgressState() = default;

void SnappingInProgressState::Enter(SnapScrollData* data) {
    data_ = data;
    pitch_ = data_->Pitch();
}

void SnappingInProgressState::Process(float& deltaTime) {
    data_->StopScrollRect();
    const std::shared_ptr<IState> keep = shared_from_this();
    // Nothing to rest on: back to rest where it is.
    if (pitch_ <= 0.0F || data_->snapWidgets.empty() || data_->content.Get() == nullptr) {
        machine_.Enter<SnappedState>(data_);
        return;
    }
    // Written as a negation so that NaN is rejected along with zero and negative times; otherwise
    // it would spread into the accumulated step.
    if (!(deltaTime > 0.0F) || !std::isfinite(deltaTime)) {
        return;
    }
    // This is the distance covered per frame, and it grows with each one: autoSnapSpeed 60 at 0.02
    // seconds gives steps of 1.2, 2.4, then 3.6.
    snapSpeed_ += data_->autoSnapSpeed * deltaTime;
    // Content moves left to show later elements, hence the minus sign: pitch 320 and index 2 give
    // -640. The index is found again each frame from the current place.
    const float target = -pitch_ * static_cast<float>(data_->NearestIndex(pitch_));
    const float x = data_->ContentX();
    const float remaining = target - x;
    // The last step lands exactly on the target instead of overshooting and swinging back.
    data_->SetContentX(
        std::abs(remaining) <= snapSpeed_ ? target : x + std::copysign(snapSpeed_, remaining));
    if (OnTarget(data_->ContentX(), target)) {
        // Brings the shared element number up to date before the resting state takes over.
        data_->UpdateClosest(pitch_);
        machine_.Enter<SnappedState>(data_);
    }
}

MoveToSpecificElementState::~MoveToSpecificElementState() = default;

void MoveToSpecificElementState::Enter(SnapScrollData* data, SnapScrollWidget* widget) {
    const auto& widgets = data->snapWidgets;
    const auto found = std::find_if(
        widgets.begin(), widgets.end(),
        [widget](const engine::Ref<SnapScrollWidget>& each) { return each.Get() == widget; });
    auto* rect =
        widget != nullptr ? dynamic_cast<engine::RectTransform*>(widget->transform()) : nullptr;
    // A widget that is null, not in the list or without a RectTransform has no place to glide to,
    // so the carousel returns to rest.
    if (found == widgets.end() || rect == nullptr) {
        machine_.Enter<SnappedState>(data);
        return;
    }
    const engine::HorizontalLayoutGroup* layout = data->layoutGroup.Get();
    const float left = layout != nullptr ? static_cast<float>(layout->Padding().left) : 0.0F;
    const float right = layout != nullptr ? static_cast<float>(layout->Padding().right) : 0.0F;
    // Uses the larger side padding plus half the width, less the element's place. Paddings of 20
    // and 30, width 200 and position 540 give 30 + 100 - 540 = -410.
    const float target =
        std::max(left, right) + rect->SizeDelta().x / 2.0F - rect->AnchoredPosition().x;
    // Converts the zero-based position to a number counted from 1, so the third widget gives 3. It
    // is set before the glide begins, not on arrival.
    data->closestElementNumber = std::clamp(static_cast<int>(found - widgets.begin()) + 1, 1,
                                            static_cast<int>(widgets.size()));
    machine_.Enter<MoveToElementState>(data, target);
}

MoveToElementState::~MoveToElementState() = default;

void MoveToElementState::Enter(SnapScrollData* data, float targetX) {
    engine::RectTransform* content = data->content.Get();
    if (content == nullptr) {
        machine_.Enter<SnappedState>(data);
        return;
    }
    data->StopScrollRect();
    // Ends an earlier tween on the content, so that two do not write its position at once.
    engine::TweenManager::Current().KillTarget(content);
    // A weak reference lets the tween's callback notice that this state has gone without keeping
    // it alive.
    const std::weak_ptr<IState> self = weak_from_this();
    SnapScrollViewStateMachine& machine = machine_;
    engine::DoAnchorPosX(*content, targetX, data->clickSnapDuration)
        .SetUpdate(true)
        .SetLink(data->view)
        .OnComplete([self, &machine, data] {
            const std::shared_ptr<IState> still = self.lock();
            // A completion that arrives after another state took over is ignored, so it cannot cut
            // that state short. The lock comes first, so the machine and data are touched only
            // while this state exists.
            if (still != nullptr && machine.ActiveState() == still.get()) {
                machine.Enter<SnappedState>(data);
            }
        });
}

}  // namespace game
