/*
 * Wraps the engine's tweens for the pass screens. FillLine and PunchScale first kill what already
 * runs on their target, so that a repeated call starts from a known state, and both return the new
 * tween for further chaining. EaseBy only adjusts a tween it is given.
 */
#include "liveops/battlepass/ui/BattlepassTweens.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game::battlepass_ui {

namespace {
constexpr float kLineFillSeconds = 0.5F;
}  // namespace

engine::Tween FillLine(engine::Image& line, const engine::LifetimeWatch& owner) {
    // The old tween goes before the fill is reset, or it could go on writing the same fill amount
    // alongside the new one.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&line));
    line.SetFillAmount(0.0F);
    line.gameObject()->SetActive(true);
    return engine::DoFillAmount(line, 1.0F, kLineFillSeconds)
        .SetEase(engine::Ease::InOutQuart)
        .SetUpdate(true)
        .SetLink(owner);
}

void EaseBy(engine::Tween& tween, const engine::AnimationCurve& curve) {
    if (curve.Length() > 0) {
        tween.SetEase(curve);
    } else {
        tween.SetEase(engine::Ease::Linear);
    }
}

engine::Tween PunchScale(engine::Transform& target, float by, float seconds, int vibrato) {
    // A punch still running ends first, so the next one springs back to the same scale.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&target), true);
    return engine::DoPunchScale(target, engine::Vector3(by, by, by), seconds, vibrato, 1.0F)
        .SetUpdate(true);
}

}  // namespace game::battlepass_ui
