/*
 * Shows an integer in a label and counts it towards a new value on real time. SetValue records the
 * target and either shows it at once or starts the Count routine, which rereads valueTarget_ on
 * each pass, so a change in mid-count redirects the running routine. currentValue_ holds the
 * number reached so far.
 */
#include "ui/hud/AnimatedValueText.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utils/Async.h"
#include "foundation/utils/NumberText.h"

namespace game {
namespace {

constexpr float kFlashTime = 0.15f;

// Sums the squared channels, so a colour near zero in all four, alpha included, counts as not
// given. Opaque black has alpha 1 and passes as a real colour.
bool IsUnset(const engine::Color& color) {
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
}

}  // namespace

void AnimatedValueText::Describe(engine::Schema<AnimatedValueText>& s) {
    s.Field("valueText", &AnimatedValueText::valueText);
    s.Field("prettyNumberMin", &AnimatedValueText::prettyNumberMin);
    s.Field("forceInstant", &AnimatedValueText::forceInstant);
}

bool AnimatedValueText::IsCounting() const {
    return engine::RoutineRunner::Current().IsRunning(countRoutine_);
}

void AnimatedValueText::OnDestroy() {
    Async::Stop(countRoutine_);
}

void AnimatedValueText::SetValue(int value, engine::Color color, bool withoutAnimation,
                                 bool playReduceAnimation) {
    engine::Text* label = valueText.Get();
    if (label != nullptr && IsUnset(cachedColor_)) {
        cachedColor_ = label->GetColor();
    }
    valueTarget_ = value;
    if (label != nullptr) {
        label->SetColor(IsUnset(color) ? cachedColor_ : color);
        if (playReduceAnimation) {
            FlashReduced(*label);
        }
    }
    if (withoutAnimation || forceInstant) {
        // A count still running would go on changing currentValue_ and the label after the value
        // is set.
        Async::Stop(countRoutine_);
        countRoutine_ = {};
        currentValue_ = value;
        Show(value);
        return;
    }
    if (currentValue_ == valueTarget_ || IsCounting()) {
        return;
    }
    const std::string target = Extensions::ToPrettyNumber(value, prettyNumberMin);
    // When the label already reads the same, no count starts and currentValue_ keeps its old
    // number, from which a later count sets out.
    if (label != nullptr && label->GetText() == target) {
        return;
    }
    countRoutine_ = Async::Start(Count());
}

void AnimatedValueText::FlashReduced(engine::Text& label) {
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&label));
    // The flash takes 0.15 s to red and 0.15 s back, and ends in the cached colour, not in one
    // passed to SetValue.
    const engine::Color back = cachedColor_;
    engine::DoColor(label, engine::Color(1.0f, 0.0f, 0.0f, 1.0f), kFlashTime)
        .SetEase(engine::Ease::InSine)
        .SetUpdate(true)
        .OnComplete([&label, back] {
            engine::DoColor(label, back, kFlashTime).SetEase(engine::Ease::InSine).SetUpdate(true);
        });
}

engine::Routine AnimatedValueText::Count() {
    float elapsed = 0.0f;
    while (true) {
        if (currentValue_ == valueTarget_) {
            countRoutine_ = {};
            Show(valueTarget_);
            co_return;
        }
        const float delta = engine::Time::UnscaledDeltaTime();
        elapsed += delta;
        // A frame as long as the whole count lands at once.
        const float remaining = COUNT_TIME - delta;
        const float t = remaining > 0.0f ? std::clamp(elapsed / remaining, 0.0f, 1.0f) : 1.0f;
        // Each pass moves on from the value just reached, not from the start, by a growing share
        // of what is left: from 0 to 100 with t at 0.1, 0.2 and 0.3 the values are 10, 28 and 50.
        // Doubles keep the subtraction from overflowing int.
        const double next =
            static_cast<double>(currentValue_) +
            (static_cast<double>(valueTarget_) - static_cast<double>(currentValue_)) * t;
        currentValue_ = static_cast<int>(std::nearbyint(next));
        Show(currentValue_);
        co_await engine::WaitForEndOfFrame();
    }
}

void AnimatedValueText::Show(int value) {
    if (engine::Text* label = valueText.Get()) {
        label->SetText(Extensions::ToPrettyNumber(value, prettyNumberMin));
    }
}

}  // namespace game
