/*
 * Fades a canvas group in small steps with routines. Show makes it visible, waits and then runs a
 * callback, Hide makes it invisible, and TemporaryShow chains the two. The routine names run the
 * other way round: DoFadeOut raises the alpha and DoFadeIn lowers it.
 */
#include "ui/controls/HidableUi.h"

#include <utility>

#include "engine/tasks/Waits.h"

namespace game {
namespace {

constexpr float kFadeStep = 0.03F;
constexpr double kFadeStepSeconds = 0.01;

}  // namespace

HidableUi::~HidableUi() = default;

void HidableUi::Describe(engine::Schema<HidableUi>& s) {
    s.Field("canvasGroup", &HidableUi::canvasGroup);
}

// The group is invisible from injection until the first Show.
void HidableUi::InjectFrom(engine::IInstantiator&) {
    Construct();
}

void HidableUi::Construct() {
    SetAlpha(0.0F);
}

void HidableUi::Show(float duration, std::function<void()> onComplete) {
    StopFades();
    fadeOutCoroutine_ = StartRoutine(DoFadeOut(duration, std::move(onComplete)));
}

void HidableUi::Hide() {
    StopFades();
    fadeInCoroutine_ = StartRoutine(DoFadeIn());
}

void HidableUi::TemporaryShow(float duration) {
    Show(duration, [this] { Hide(); });
}

// Both fades are stopped before either starts, so two routines never write the alpha at once.
void HidableUi::StopFades() {
    StopRoutine(fadeInCoroutine_);
    StopRoutine(fadeOutCoroutine_);
    fadeInCoroutine_ = {};
    fadeOutCoroutine_ = {};
}

float HidableUi::Alpha() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    return group != nullptr ? group->Alpha() : 0.0F;
}

void HidableUi::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

// The steps count from the far end, not from the clamped alpha, so each fade has its 34 steps.
engine::Routine HidableUi::DoFadeOut(float duration, std::function<void()> onComplete) {
    float alpha = 0.0F;
    SetAlpha(alpha);
    // 33 steps of 0.03 reach only 0.99, so a 34th is needed to pass 1.
    while (alpha < 1.0F) {
        alpha += kFadeStep;
        SetAlpha(alpha);
        co_yield engine::WaitForSecondsRealtime(kFadeStepSeconds);  // a frame at least
    }
    co_yield engine::WaitForSeconds(duration);
    // Cleared before the callback, because TemporaryShow's callback calls Hide, whose StopFades
    // would otherwise stop the routine that is still running it.
    fadeOutCoroutine_ = {};
    if (onComplete) {
        onComplete();
    }
}

engine::Routine HidableUi::DoFadeIn() {
    float alpha = 1.0F;
    // Jumps to full alpha first, so hiding a group that is half faded or already invisible shows
    // it fully for a moment.
    SetAlpha(alpha);
    while (alpha > 0.0F) {
        alpha -= kFadeStep;
        SetAlpha(alpha);
        co_yield engine::WaitForSecondsRealtime(kFadeStepSeconds);  // a frame at least
    }
    fadeInCoroutine_ = {};
}

}  // namespace game
