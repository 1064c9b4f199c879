/*
 * Measures boss abilities on the ground plane and sizes their zone rings: positions lose their
 * height before an angle or distance is taken, and both radius setters share one path that does
 * nothing when the projector is null.
 */
#include "combat/ai/abilities/BossAbilityGeometry.h"

#include "combat/projectiles/DamageZoneIndicator.h"
#include "engine/math/Quaternion.h"
#include "foundation/utils/RenderExtensions.h"

namespace game::BossAbilityGeometry {

namespace {

engine::Vector3 Flat(const engine::Vector3& v) {
    return {v.x, 0.0F, v.z};
}

void SetSize(engine::Projector* projector, float radius, float duration) {
    if (projector == nullptr) {
        return;
    }
    // Zero or negative durations set the size directly and never reach the tween.
    if (duration <= 0.0F) {
        projector->SetOrthographicSize(radius);
        return;
    }
    Extensions::SetOrthographicSize(*projector, radius, duration);
}

}  // namespace

engine::Vector3 TurnedForward(const engine::Vector3& forward, float degrees) {
    return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up) * forward;
}

int FanAngle(int amount, int spacing, int i) {
    return (1 - amount) * spacing / 2 + i * spacing;
}

float FlatAngle(const engine::Vector3& forward, const engine::Vector3& from,
                const engine::Vector3& to) {
    const engine::Vector3 way = Flat(to) - Flat(from);
    // A target straight above or below `from` flattens to a zero way, which has no direction to
    // measure.
    if (way.Magnitude() <= 1e-5F || forward.Magnitude() <= 1e-5F) {
        return 0.0F;
    }
    return engine::Vector3::Angle(forward, way);
}

float FlatDistance(const engine::Vector3& from, const engine::Vector3& to) {
    return engine::Vector3::Distance(Flat(from), Flat(to));
}

void SetOuterRadius(DamageZoneIndicator& indicator, float radius, float duration) {
    SetSize(indicator.circleProjector.Get(), radius, duration);
}

void SetInnerRadius(DamageZoneIndicator& indicator, float radius, float duration) {
    SetSize(indicator.growProjector.Get(), radius, duration);
}

}  // namespace game::BossAbilityGeometry
