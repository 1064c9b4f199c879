/*
 * Shows one Pressure as a needle and a target band, and plays the focus and completion effects
 * around it. Setup binds the gauge and subscribes to its value and to the valve's press; from then
 * on value changes redraw the needle and presses enlarge the widget. When the gauge settles,
 * Pressure calls Complete, which starts a timed routine that snaps the needle to the target,
 * shrinks the widget and shows the checkmark. Focus is shared through a static reference, so
 * enlarging one gauge shrinks the one before it.
 */
#include "minigames/games/pipe/PressureWidget.h"

#include <algorithm>

#include "engine/animation/AnimationPlayer.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "minigames/games/MiniGameClips.h"
#include "minigames/games/pipe/Pressure.h"
#include "minigames/games/pipe/PressurePointerHandler.h"
#include "minigames/games/pipe/WaterPipeMiniGameDialog.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

engine::Ref<PressureWidget> PressureWidget::focusedWidget_;

void PressureWidget::Describe(engine::Schema<PressureWidget>& s) {
    s.Field("minAngle", &PressureWidget::minAngle);
    s.Field("maxAngle", &PressureWidget::maxAngle);
    s.Field("minThreshold", &PressureWidget::minThreshold);
    s.Field("maxThreshold", &PressureWidget::maxThreshold);
    s.Field("pressurePointerHandler", &PressureWidget::pressurePointerHandler);
    s.Field("leftFill", &PressureWidget::leftFill);
    s.Field("rightFill", &PressureWidget::rightFill);
    s.Field("fill", &PressureWidget::fill);
    s.Field("indicator", &PressureWidget::indicator);
    s.Field("animationPlayer", &PressureWidget::animationPlayer);
    s.Field("indicatorLoop", &PressureWidget::indicatorLoop);
    s.Field("enabledResult", &PressureWidget::enabledResult);
    s.Field("disabledResult", &PressureWidget::disabledResult);
    s.Field("completedCheckmark", &PressureWidget::completedCheckmark);
    s.Field("completedVFX", &PressureWidget::completedVFX);
}

// The angle falls as the value rises, which turns the needle clockwise. With the default limits, 0
// gives -45, 0.5 gives -45 - 270 * 0.5 = -180, and 1 gives -315.
float PressureWidget::NeedleAngle(float value) const {
    return minAngle + (minAngle - maxAngle) * value;
}

// Each half normally covers half the threshold, and a half that would pass the end of the scale is
// cut by the excess. With the default limits, angle 0.95 and threshold 0.3 give a half of 0.15 and
// an upper edge of 1.10, so left stays 0.15 and right shrinks to 0.05. Out-of-range inputs are
// clamped to 0 to 1 first.
PressureWidget::BandFills PressureWidget::BandFor(float angle, float threshold) const {
    const float span = maxThreshold - minThreshold;
    const float half = (minThreshold + span * std::clamp(threshold, 0.0F, 1.0F)) / 2.0F;
    const float centre = minThreshold + span * std::clamp(angle, 0.0F, 1.0F);
    return {half + std::min(centre - half, 0.0F),
            half + maxThreshold - std::max(centre + half, maxThreshold)};
}

// The gauge must not be null and is not owned here; its pointer is kept for later redraws and for
// the snap.
void PressureWidget::Setup(Pressure* pressure) {
    // A snap of the earlier game's gauge must not write into the new one.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(this));
    // A Completion routine still waiting from the earlier game would otherwise go on to show its
    // result and checkmark on the new gauge.
    StopAllRoutines();
    pressure_ = pressure;
    if (engine::AnimationPlayer* player = animationPlayer.Get()) {
        player->StopAll();
    }
    if (PressurePointerHandler* handler = pressurePointerHandler.Get()) {
        handler->Setup(pressure);
        mouseDown_ = engine::ScopedSubscription(handler->OnMouseDown, [this] { Focus(); });
    }
    isInRange_ = false;
    // Draws the starting value directly, since the change subscription is made only further down.
    // It needs pressure_ already set, because the band colour is read from it.
    OnPressureValueChanged(pressure->CurrentValue.Value());
    if (engine::Transform* band = fill.Get()) {
        // The band is turned with the needle's own mapping, so its centre lies exactly where the
        // needle points when the value equals the target.
        band->SetLocalEulerAngles({0.0F, 0.0F, NeedleAngle(pressure->Angle())});
    }
    const BandFills band = BandFor(pressure->Angle(), pressure->Threshold());
    if (engine::Image* lower = leftFill.Get()) {
        lower->SetFillAmount(band.left);
    }
    if (engine::Image* upper = rightFill.Get()) {
        upper->SetFillAmount(band.right);
    }
    valueChanged_ =
        engine::ScopedSubscription(pressure->CurrentValue.OnValueChanged,
                                   [this](float value) { OnPressureValueChanged(value); });
    EnableResult(false);
    EnableCompletedCheckmark(false);
}

void PressureWidget::OnDisable() {
    // Dropping both subscriptions stops value changes and presses from reaching a disabled widget;
    // Setup is what makes them again.
    valueChanged_ = {};
    mouseDown_ = {};
    Widget::OnDisable();
}

void PressureWidget::OnPressureValueChanged(float value) {
    if (engine::Transform* needle = indicator.Get()) {
        needle->SetLocalEulerAngles({0.0F, 0.0F, NeedleAngle(value)});
    }
    const bool inRange = pressure_ != nullptr && pressure_->IsInRange();
    const engine::Color colour =
        inRange ? engine::Color(0.0F, 1.0F, 0.0F, 1.0F) : engine::Color(0.0F, 0.87F, 0.09F, 1.0F);
    for (const engine::Ref<engine::Image>& half : {leftFill, rightFill}) {
        if (engine::Image* image = half.Get()) {
            image->SetColor(colour);
        }
    }
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().waterMiniGameNeedlePressureChange);
        // Compares with the previous state so that this sound marks the entry into the band, not
        // each change within it. Leaving and coming back plays it again.
        if (inRange && !isInRange_) {
            sounds->Play2D(sounds->Events().waterMiniGamePressureInRange);
        }
    }
    isInRange_ = inRange;
}

void PressureWidget::Focus() {
    if (isFocused_) {
        return;
    }
    isFocused_ = true;
    // The earlier gauge must shrink before the reference is set below, because its UnFocus empties
    // focusedWidget_ and would wipe out the new entry.
    if (PressureWidget* earlier = focusedWidget_.Get(); earlier != nullptr && earlier != this) {
        earlier->UnFocus();
    }
    focusedWidget_ = engine::Ref<PressureWidget>(this);
    // Ends a scale tween still running from an earlier focus change, so that two tweens don't
    // drive the same scale.
    engine::TweenManager::Current().KillTarget(transform(), true);
    engine::DoScale(*transform(), 1.23F, 0.4F).SetEase(engine::Ease::OutBack);
    if (WaterPipeMiniGameDialog* dialog = Dialog()) {
        dialog->OnFocus();
    }
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().waterMiniGamePressureGaugeFocus);
    }
}

void PressureWidget::UnFocus() {
    if (!isFocused_) {
        return;
    }
    isFocused_ = false;
    focusedWidget_ = {};
    engine::TweenManager::Current().KillTarget(transform(), true);
    engine::DoScale(*transform(), 1.0F, 0.25F).SetEase(engine::Ease::OutQuart);
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().waterMiniGamePressureGaugeUnFocus);
    }
}

// Reached from Pressure::Process in the step where the gauge settles, before its OnCompleted
// event. The marker is hidden even when the widget is inactive, while the routine needs an active
// object.
void PressureWidget::Complete() {
    if (PressurePointerHandler* handler = pressurePointerHandler.Get()) {
        handler->Complete();
    }
    // A game left with its dialog closed settles unseen.
    if (gameObject()->ActiveInHierarchy()) {
        StartRoutine(Completion());
    }
}

// Runs on real time: the snap starts after 0.2 s, the widget shrinks 0.8 s later, and the
// checkmark follows after another 0.25 s, about 1.25 s in all.
engine::Routine PressureWidget::Completion() {
    co_yield engine::WaitForSecondsRealtime(0.2);
    if (WaterPipeMiniGameDialog* dialog = Dialog()) {
        dialog->PlaySinglePipeFixedAnimation();
    }
    if (pressure_ != nullptr) {
        Pressure* pressure = pressure_;
        const float target = pressure->Angle();
        if (ISounds* sounds = GetSounds()) {
            sounds->Play2D(sounds->Events().waterMiniGamePressureSnapInto);
        }
        // The tween writes into the gauge itself, and the needle follows through the value
        // subscription. Process returns early for a completed gauge, so it doesn't fight these
        // writes. The elastic ease swings past the target before resting on it. Tagging the tween
        // with this widget is what lets Setup kill it.
        engine::TweenManager::Current()
            .To<float>([pressure] { return pressure->CurrentValue.Value(); },
                       [pressure](const float& value) { pressure->CurrentValue.SetValue(value); },
                       target, 0.4F)
            .SetEase(engine::Ease::OutElastic)
            .SetUpdate(true)
            .SetTarget(*this);
    }
    PlayClip(animationPlayer.Get(), indicatorLoop);
    engine::DoPunchScale(*transform(), {0.2F, 0.2F, 0.2F}, 0.5F, 4, 1.0F).SetUpdate(true);
    EnableResult(true);
    co_yield engine::WaitForSecondsRealtime(0.8);
    // Does nothing if the player has pressed another gauge meanwhile, as that press has already
    // shrunk this one.
    UnFocus();
    co_yield engine::WaitForSecondsRealtime(0.25);
    EnableCompletedCheckmark(true);
}

void PressureWidget::EnableResult(bool value) {
    SetShown(enabledResult, value);
    SetShown(disabledResult, !value);
}

void PressureWidget::EnableCompletedCheckmark(bool value) {
    SetShown(completedCheckmark, value);
    SetShown(completedVFX, value);
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().waterMiniGamePressureCheckmark);
    }
}

WaterPipeMiniGameDialog* PressureWidget::Dialog() const {
    IUIManager* ui = GetUIManager();
    return ui != nullptr ? ui->GetDialog<WaterPipeMiniGameDialog>() : nullptr;
}

}  // namespace game
