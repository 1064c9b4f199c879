/*
 * Sums fading sine swings into one offset on the transform's local position. Shake queues a swing
 * with a random direction in the XY plane; LateUpdate ages the queued swings, adds them up and
 * drops the finished ones. Apply then swaps the previous offset for the new one, relying on
 * applied_ to know what to take back.
 */
#include "engine/camera/CameraShaker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void CameraShakePreset::Describe(Schema<CameraShakePreset>& s) {
    s.Field("amplitude", &CameraShakePreset::amplitude);
    s.Field("frequency", &CameraShakePreset::frequency);
    s.Field("duration", &CameraShakePreset::duration);
}

bool CameraShaker::Shake(const CameraShakePreset& preset, std::string name) {
    // LateUpdate divides by the duration, and a NaN offset, once added, could not be subtracted
    // out again.
    if (!std::isfinite(preset.amplitude) || !std::isfinite(preset.frequency) ||
        !std::isfinite(preset.duration) || preset.duration <= 0.0f) {
        return false;
    }
    plays_.Add(PlayRecord{std::move(name), preset, Time::TimeSinceStart()});
    const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    running_.push_back(Running{preset, 0.0f, Vector3(std::cos(angle), std::sin(angle), 0.0f)});
    return true;
}

void CameraShaker::LateUpdate() {
    const float delta = Time::DeltaTime();
    Vector3 offset = Vector3::zero;
    for (Running& shake : running_) {
        shake.elapsed += delta;
        // With the default preset, elapsed 0.025 gives left 0.875 and swing 1, so 0.0875 along the
        // direction.
        const float left = std::max(0.0f, 1.0f - shake.elapsed / shake.preset.duration);
        const float swing =
            std::sin(2.0f * std::numbers::pi_v<float> * shake.preset.frequency * shake.elapsed);
        offset += shake.direction * (shake.preset.amplitude * swing * left);
    }
    // A finished shake has already added zero, as left is clamped, so dropping it causes no jump.
    std::erase_if(running_,
                  [](const Running& shake) { return shake.elapsed >= shake.preset.duration; });
    Apply(offset);
}

void CameraShaker::OnDisable() {
    running_.clear();
    Apply(Vector3::zero);
}

void CameraShaker::Apply(const Vector3& offset) {
    transform()->SetLocalPosition(transform()->LocalPosition() - applied_ + offset);
    applied_ = offset;
}

}  // namespace engine
