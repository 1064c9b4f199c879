/*
 * Moves transforms every frame: one component keeps a shadow on the ground below a tracked
 * transform and sizes it by height, the other keeps turning its object.
 */
#include "audiofx/vfx/TransformEffects.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace game {

void FakeShadow::Describe(engine::Schema<FakeShadow>& s) {
    s.Field("trackedTransform", &FakeShadow::trackedTransform);
    s.Field("maxSize", &FakeShadow::maxSize);
    s.Field("maxHeight", &FakeShadow::maxHeight);
}

void FakeShadow::Update() {
    const engine::Transform* tracked = trackedTransform.Get();
    if (tracked == nullptr || !(maxHeight > 0.0f)) {
        return;
    }
    const engine::Vector3 at = tracked->Position();
    transform()->SetPosition({at.x, kGroundHeight, at.z});
    // Full size up to maxHeight, then shrinking to nothing at twice that height: with maxHeight 2,
    // a height of 3 gives r 0.5 and half of maxSize, and 4 or more gives zero.
    const float r = (at.y - maxHeight) / maxHeight;
    const float f = r < 0.0f ? 1.0f : 1.0f - std::min(r, 1.0f);
    const float size = maxSize * f;
    transform()->SetLocalScale({size, size, size});
}

void ConstantRotation::Describe(engine::Schema<ConstantRotation>& s) {
    s.Field("rotationSpeed", &ConstantRotation::rotationSpeed);
}

void ConstantRotation::Update() {
    // Unscaled time keeps the turn going while the game's time scale is zero.
    const engine::Vector3 turn = rotationSpeed * engine::Time::UnscaledDeltaTime();
    transform()->SetLocalRotation(transform()->LocalRotation() * engine::Quaternion::Euler(turn));
}

}  // namespace game
