/*
 * Implements a single rotatable piece, from its random start to its lock. A tap reaches Rotate,
 * which changes the logical direction at once, animates the content towards it and restarts a
 * delayed lock test. If the piece still points at its target when that test runs, it locks,
 * changes its look and raises OnCompleted, which the board counts. Setup must run before each new
 * game, as it is what clears the lock.
 */
#include "minigames/games/circuit/CircuitWidget.h"

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/core/Button.h"

namespace game {

std::optional<CircuitDirection> NextDirection(CircuitDirection direction) {
    // The enum values rise the other way round (Top 1, Left 2), so adding one would turn against
    // the taps. Four calls from Top give Right, Bottom, Left and Top again.
    switch (direction) {
        case CircuitDirection::Top:
            return CircuitDirection::Right;
        case CircuitDirection::Right:
            return CircuitDirection::Bottom;
        case CircuitDirection::Bottom:
            return CircuitDirection::Left;
        case CircuitDirection::Left:
            return CircuitDirection::Top;
        default:
            return std::nullopt;
    }
}

void CircuitWidget::Describe(engine::Schema<CircuitWidget>& s) {
    // CircuitBoardTemplate.cpp looks this key up by the same string to read a piece's target
    // without building it, so the two must change together.
    s.Field("targetDirection", &CircuitWidget::targetDirection);
    s.Field("button", &CircuitWidget::button);
    s.Field("shineImage", &CircuitWidget::shineImage);
    s.Field("content", &CircuitWidget::content);
    s.Field("enabledIndicator", &CircuitWidget::enabledIndicator);
    s.Field("disabledIndicator", &CircuitWidget::disabledIndicator);
}

const std::vector<CircuitDirection>& CircuitWidget::Directions() {
    static const std::vector<CircuitDirection> directions{
        CircuitDirection::Top, CircuitDirection::Right, CircuitDirection::Bottom,
        CircuitDirection::Left};
    return directions;
}

void CircuitWidget::Setup() {
    locked_ = false;
    SetActivated(false);
    if (Button* tap = button.Get()) {
        tap->SetInteractable(true, false);
    }
    // Leaving the target out means no piece starts solved. With target Top the choice is among
    // Right, Bottom and Left; the list is never empty, since at most one of four directions is
    // removed.
    std::vector<CircuitDirection> starts;
    for (CircuitDirection direction : Directions()) {
        if (direction != targetDirection) {
            starts.push_back(direction);
        }
    }
    SetDirection(starts[engine::Random::Range(0, static_cast<int>(starts.size()))]);
}

void CircuitWidget::SetDirection(CircuitDirection direction) {
    direction_ = direction;
    if (engine::Transform* turned = content.Get()) {
        // A turn still running would keep writing its own angle over the one set here, so it is
        // ended first.
        engine::TweenManager::Current().KillTarget(turned, true);
        // Left has value 2 and gives (2 - 1) * 90 = 90 degrees; Right has value 4 and gives 270.
        turned->SetLocalEulerAngles({0.0F, 0.0F, DirectionAngle(direction)});
    }
}

void CircuitWidget::Rotate() {
    if (locked_) {
        return;
    }
    const std::optional<CircuitDirection> next = NextDirection(direction_);
    if (!next) {
        engine::log::Error("[CircuitWidget] " + gameObject()->Name() +
                           ": direction: Invalid direction value");
        return;
    }
    // The direction changes before the animation does, so quick taps each count as a full quarter
    // turn even while the content is still moving.
    direction_ = *next;
    if (engine::Transform* turned = content.Get()) {
        engine::TweenManager::Current().KillTarget(turned, true);
        engine::DoLocalRotate(*turned, {0.0F, 0.0F, DirectionAngle(direction_)}, 0.4F)
            .SetEase(engine::Ease::OutExpo);
        engine::DoPunchScale(*turned, {0.2F, 0.2F, 0.2F}, 0.4F, 1, 1.0F);
    }
    // Only the last tap's test may run, or a piece passing over its target would lock. Taps at 0.0
    // and 0.3 seconds lead to one test, at 0.8.
    if (!pendingLockTest_.Empty()) {
        StopRoutine(pendingLockTest_);
    }
    pendingLockTest_ = StartRoutine(LockTest());
    OnRotated.Raise();
}

engine::Routine CircuitWidget::LockTest() {
    // The wait of 0.5 seconds outlasts the 0.4 second turn, so the piece has come to rest before
    // it can lock.
    co_yield engine::WaitForSeconds(kLockDelay);
    if (direction_ != targetDirection || locked_) {
        co_return;
    }
    locked_ = true;
    SetActivated(true);
    if (Button* tap = button.Get()) {
        tap->SetInteractable(false, true);
    }
    // Raised last, so listeners find the piece already locked and lit. Rotate ignores a locked
    // piece, so this comes once per Setup.
    OnCompleted.Raise();
}

void CircuitWidget::SetActivated(bool value) {
    if (engine::GameObject* lit = enabledIndicator.Get()) {
        lit->SetActive(value);
    }
    if (engine::GameObject* unlit = disabledIndicator.Get()) {
        unlit->SetActive(!value);
    }
    if (engine::Image* shine = shineImage.Get()) {
        shine->SetColor(value ? engine::Color(0.0F, 1.0F, 0.0F, 1.0F)
                              : engine::Color(1.0F, 0.0F, 0.0F, 1.0F));
    }
    // Only activation gives the punch; the reset in Setup passes false and leaves the scale alone.
    if (engine::Transform* turned = content.Get(); value && turned != nullptr) {
        engine::TweenManager::Current().KillTarget(turned, true);
        engine::DoPunchScale(*turned, {-0.1F, -0.1F, -0.1F}, 0.3F, 3, 1.0F);
    }
}

void CircuitWidget::OnEnable() {
    Widget::OnEnable();
    if (Button* tap = button.Get()) {
        click_ = engine::ScopedSubscription(tap->OnClick, [this] { Rotate(); });
    }
}

void CircuitWidget::OnDisable() {
    click_ = {};
    Widget::OnDisable();
}

}  // namespace game
