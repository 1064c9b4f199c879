/*
 * Builds the pulse animation from two independent parts: a move upward and a sequence of fades and
 * a scale punch.
 */
#include "ui/world/FloatingPulseInfo.h"

#include <array>
#include <cstdio>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void FloatingPulseInfo::Describe(engine::Schema<FloatingPulseInfo>& s) {
    s.Base<FloatingTextInfo>();
    s.Field("transformCurve", &FloatingPulseInfo::transformCurve);
    s.Field("textSize", &FloatingPulseInfo::textSize);
}

std::string FloatingPulseInfo::DefaultNumber(float amount) {
    std::array<char, 32> text{};
    // "%g" keeps six significant digits and drops trailing zeros: 12.5 gives "12.5", 20 gives "20"
    // and 1234567 gives "1.23457e+06".
    std::snprintf(text.data(), text.size(), "%g", static_cast<double>(amount));
    return text.data();
}

void FloatingPulseInfo::Animate(float d) {
    StopAnimations();
    SetAlpha(0.0F);
    transform()->SetLocalScale(engine::Vector3::one * textSize);
    engine::Tween move = engine::DoMove(
        *transform(), transform()->Position() + engine::Vector3{0.0F, kRise, 0.0F}, d);
    // The move stays outside the sequence to keep its own ease, so it needs its own target for
    // StopAnimations to find it.
    move.SetTarget(*this);
    if (transformCurve.Length() > 0) {
        move.SetEase(transformCurve);
    }
    engine::Sequence sequence = engine::TweenManager::Current().CreateSequence();
    sequence.SetTarget(*this);
    sequence.Append(FadeTo(1.0F, d / 10.0F));
    // The punch takes about 0.67 d, the pause 0.25 d and the fade-out 0.5 d, so the text outlasts
    // the move, which ends at d.
    sequence.Join(
        engine::DoPunchScale(*transform(), engine::Vector3::one * -0.35F, d / 1.5F, 5, 1.0F));
    sequence.AppendInterval(d * 0.25F);
    sequence.Append(FadeTo(0.0F, d * 0.5F));
    sequence.SetEase(engine::Ease::OutSine);
    HideWhenDone(sequence);
    OnPulseStarted();
}

}  // namespace game
