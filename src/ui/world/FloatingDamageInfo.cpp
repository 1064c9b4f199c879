/*
 * Shows a damage number in one of two styles. Setup picks the text and duration, and Animate then
 * picks the motion by the same critical flag: the inherited one, or a sequence of its own for a
 * critical hit.
 */
#include "ui/world/FloatingDamageInfo.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/NumberText.h"

namespace game {

void FloatingDamageInfo::Describe(engine::Schema<FloatingDamageInfo>& s) {
    s.Base<FloatingTextInfo>();
    s.Field("criticalDamageDuration", &FloatingDamageInfo::criticalDamageDuration);
}

void FloatingDamageInfo::Setup(std::int32_t amount, const engine::Transform* attachToObject,
                               bool critical) {
    // Set before Init, because Animate chooses its path by critical_.
    amount_ = amount;
    critical_ = critical;
    const std::string number = Extensions::ToPrettyNumber(amount);
    if (critical) {
        Init("<color=orange>" + number + "</color>", attachToObject, criticalDamageDuration);
    } else {
        Init(number, attachToObject, kUseDuration);
    }
}

void FloatingDamageInfo::Animate(float lifetime) {
    if (critical_) {
        AnimateCritical(lifetime);
    } else {
        FloatingTextInfo::Animate(lifetime);
    }
}

// With d = 1.5 the fade-in takes 0.15 s beside a shrink from 5 to 1.3 of about 0.83 s, followed by
// a pause of 0.3 s and a fade-out of 0.75 s.
void FloatingDamageInfo::AnimateCritical(float d) {
    StopAnimations();
    SetAlpha(0.0F);
    transform()->SetLocalScale(engine::Vector3::one * 5.0F);
    // The rise runs beside the sequence, not in it, so the sequence's ease does not shape it.
    engine::DoMove(*transform(), transform()->Position() + engine::Vector3{0.0F, kRise, 0.0F}, d)
        .SetTarget(*this);
    auto& tweens = engine::TweenManager::Current();
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.SetTarget(*this);
    sequence.Append(FadeTo(1.0F, d / 10.0F));
    sequence.Join(engine::DoScale(*transform(), 1.3F, d / 1.8F));
    sequence.AppendInterval(d / 5.0F);
    sequence.Append(FadeTo(0.0F, d / 2.0F));
    sequence.SetEase(engine::Ease::OutCubic);
    // The end of the sequence, not of the rise, hides the text.
    HideWhenDone(sequence);
}

}  // namespace game
