#pragma once

#include "engine/math/Vector3.h"

namespace game {

class DamageZoneIndicator;

namespace BossAbilityGeometry {

// The boss's forward turned about the vertical axis by `degrees`.
engine::Vector3 TurnedForward(const engine::Vector3& forward, float degrees);
// Degrees from the forward of fan line i of `amount` lines `spacing` apart: the start is
// (1 - amount) * spacing / 2 in whole degrees, truncated, so an even product centres the fan.
int FanAngle(int amount, int spacing, int i);
// The angle in degrees between a forward and the way from `from` to `to` flattened to the
// ground; 0 when either is zero.
float FlatAngle(const engine::Vector3& forward, const engine::Vector3& from,
                const engine::Vector3& to);
float FlatDistance(const engine::Vector3& from, const engine::Vector3& to);

// A zone's outer ring and its fill, set at once or tweened over `duration`.
void SetOuterRadius(DamageZoneIndicator& indicator, float radius, float duration);
void SetInnerRadius(DamageZoneIndicator& indicator, float radius, float duration);

}  // namespace BossAbilityGeometry
}  // namespace game
