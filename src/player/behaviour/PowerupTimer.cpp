/*
 * Adds an opening and closing tooltip to the countdown of TimerWidget. A click on the widget's own
 * object calls Show, which has the subclass fill the text and then scales the tooltip up. A
 * pointer press seen in Process, a click on another object or a non-zero stick direction calls
 * Hide. Both return early when isActive_ already has the wanted state.
 */
#include "player/behaviour/PowerupTimer.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/scenes/Scene.h"
#include "ui/input/IInputService.h"

namespace game {

void PowerupTimer::Describe(engine::Schema<PowerupTimer>& s) {
    s.Base<TimerWidget>();
    s.Field("infoTooltip", &PowerupTimer::infoTooltip);
}

void PowerupTimer::InjectFrom(engine::IInstantiator& instantiator) {
    TimerWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PowerupTimer::Construct);
}

void PowerupTimer::Awake() {
    // The flag isActive_ starts out true, so this call gets past the early return in Hide and sets
    // the tooltip's scale to zero.
    Hide();
    // The callback may run after the widget is gone, so it asks the lifetime watch before it
    // touches a member.
    Scene::Ready([this, alive = Watch()] {
        if (alive.Expired() || input_ == nullptr) {
            return;
        }
        stickMoved_ = engine::ScopedSubscription(input_->OnInputDirectionChanged(),
                                                 [this](engine::Vector2 direction) {
                                                     if (direction != engine::Vector2::zero) {
                                                         Hide();
                                                     }
                                                 });
    });
}

void PowerupTimer::Show() {
    if (isActive_) {
        return;
    }
    isActive_ = true;
    SetText();
    engine::Transform* tooltip = infoTooltip.Get();
    if (tooltip == nullptr) {
        return;
    }
    tweens_.Kill();
    tweens_.Add(engine::DoScale(*tooltip, 1.0F, kShowTime)
                    .SetEase(engine::Ease::OutBack)
                    .SetLink(tooltip->gameObject()->Watch()));
}

void PowerupTimer::Hide() {
    if (!isActive_) {
        return;
    }
    isActive_ = false;
    // A tween still running would scale the tooltip up again after it is set to zero.
    tweens_.Kill();
    if (engine::Transform* tooltip = infoTooltip.Get()) {
        tooltip->SetLocalScale(engine::Vector3::zero);
    }
}

void PowerupTimer::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.pointerPress.Get() == gameObject()) {
        Show();
    } else {
        Hide();
    }
    eventData.Use();
}

void PowerupTimer::Process() {
    TimerWidget::Process();
    if (engine::Input::PointerDown() && isActive_) {
        Hide();
    }
}

}  // namespace game
