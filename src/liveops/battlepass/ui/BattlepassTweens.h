#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class AnimationCurve;
class Image;
class LifetimeWatch;
class Transform;
}  // namespace engine

namespace game::battlepass_ui {

// The line between two completed levels fills from empty in half a second, eased in and out.
engine::Tween FillLine(engine::Image& line, const engine::LifetimeWatch& owner);
// A curve without keys would hold the tween at its start: such a tween runs straight.
void EaseBy(engine::Tween& tween, const engine::AnimationCurve& curve);
// A springy push of a transform's scale by `by` on every axis, on real time.
engine::Tween PunchScale(engine::Transform& target, float by, float seconds, int vibrato);

}  // namespace game::battlepass_ui
