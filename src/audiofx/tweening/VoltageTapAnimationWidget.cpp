/*
 * Drives a voltage gauge from the tap progress. Setup restarts the background and opening clips,
 * and Update then poses the needle and the lightning from the current progress each frame, so
 * neither keeps a value of its own. A tap goes the other way, through ProcessTap into the service,
 * and EndTapAnimation plays the closing sound and clip.
 */
#include "audiofx/tweening/VoltageTapAnimationWidget.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

}  // namespace

void VoltageTapAnimationWidget::Describe(engine::Schema<VoltageTapAnimationWidget>& s) {
    s.Base<BaseTapAnimationWidget>();
    s.Field("arrow", &VoltageTapAnimationWidget::arrow);
    s.Field("targetRotationDegrees", &VoltageTapAnimationWidget::targetRotationDegrees);
    s.Field("lightningBackground", &VoltageTapAnimationWidget::lightningBackground);
    s.Field("startVoltage", &VoltageTapAnimationWidget::startVoltage);
    s.Field("middleVoltage", &VoltageTapAnimationWidget::middleVoltage);
    s.Field("maxVoltage", &VoltageTapAnimationWidget::maxVoltage);
    s.Field("backgroundAnimationPlayer", &VoltageTapAnimationWidget::backgroundAnimationPlayer);
    s.Field("backgroundTransition", &VoltageTapAnimationWidget::backgroundTransition);
    s.Field("widgetAnimationPlayer", &VoltageTapAnimationWidget::widgetAnimationPlayer);
    s.Field("openTransition", &VoltageTapAnimationWidget::openTransition);
    s.Field("tappingTransition", &VoltageTapAnimationWidget::tappingTransition);
    s.Field("unlockedTransition", &VoltageTapAnimationWidget::unlockedTransition);
}

void VoltageTapAnimationWidget::Setup() {
    ResetFinish();
    Show(lightningBackground, true);
    PlayFromStart(backgroundAnimationPlayer.Get(), backgroundTransition);
    PlayFromStart(widgetAnimationPlayer.Get(), openTransition);
}

void VoltageTapAnimationWidget::Update() {
    BaseTapAnimationWidget::Update();
    const float progress = CurrentProgress();
    if (engine::RectTransform* needle = arrow.Get()) {
        // At 180 degrees and progress 0.25 the needle stands at -45. The angle is set, not added
        // to, so it falls back when the progress does.
        needle->SetLocalRotation(
            engine::Quaternion::Euler({0.0f, 0.0f, -targetRotationDegrees * progress}));
    }
    ShowLightning(progress);
}

void VoltageTapAnimationWidget::ShowLightning(float progress) {
    // The upper bounds belong to the lower step: 0.3 still shows the start indicator and 0.6 the
    // middle one. Going from 0.7 down to 0.2 hides nothing; the larger indicators stay until the
    // progress is under 0.01.
    if (progress < kStartVoltage) {
        Show(startVoltage, false);
        Show(middleVoltage, false);
        Show(maxVoltage, false);
    } else if (progress <= kMiddleVoltage) {
        Show(startVoltage, true);
    } else if (progress <= kMaxVoltage) {
        Show(middleVoltage, true);
    } else {
        Show(maxVoltage, true);
    }
}

void VoltageTapAnimationWidget::ProcessTap() {
    PlayFromStart(widgetAnimationPlayer.Get(), tappingTransition);
    // Raises the service's target; the shown progress catches up over the following ticks.
    TapService()->AddProgress();
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().voltageSwitchTap);
    }
}

void VoltageTapAnimationWidget::EndTapAnimation() {
    // Sounds may be missing; the finish goes on without them.
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().voltageSwitchTurnOn);
    }
    FinishWith(widgetAnimationPlayer.Get(), unlockedTransition);
}

}  // namespace game
