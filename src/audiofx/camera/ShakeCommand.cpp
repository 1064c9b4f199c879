/*
 * Computes one shake's offset over time. progress_ runs through the current vibration and
 * freqPoint_ counts the finished ones; ProcessCommand advances both, while CalculateActiveShake
 * only reads them and so can also measure a shake between frames.
 */
#include "audiofx/camera/ShakeCommand.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/Component.h"

namespace game {

// Speed is in vibrations per second: 10 in 2 seconds gives 5, so each lasts 0.2 seconds.
ShakeCommand::ShakeCommand(engine::Component* activator, const engine::Vector3& strengthVector,
                           float time, int vibCount, const engine::AnimationCurve& freqCurve,
                           const engine::AnimationCurve& shakeCurve,
                           const engine::Vector3& strengthRandomizer, bool ignoreGlobalCap)
    : activator_(activator),
      strengthVector_(strengthVector),
      ignoreGlobalCap_(ignoreGlobalCap),
      hadActivator_(activator != nullptr),
      speed_(time > 0.0f ? static_cast<float>(vibCount) / time : 0.0f),
      vibCount_(vibCount),
      freqCurve_(freqCurve),
      shakeCurve_(shakeCurve),
      strengthRandomizer_(strengthRandomizer) {
    RandomizeStrength();
}

void ShakeCommand::RandomizeStrength() {
    const int x = engine::Random::RangeInclusive(-1, 1);
    const int y = engine::Random::RangeInclusive(-1, 1);
    const int z = engine::Random::RangeInclusive(-1, 1);
    activeRandomizer_ = {strengthRandomizer_.x * static_cast<float>(x),
                         strengthRandomizer_.y * static_cast<float>(y),
                         strengthRandomizer_.z * static_cast<float>(z)};
}

void ShakeCommand::SetMultiplier(float value) {
    multiplier_ = std::clamp(value, 0.0f, 1.0f);
}

engine::Vector3 ShakeCommand::CalculateActiveShake() const {
    // Guards the division below; a default-constructed command has count 0.
    if (vibCount_ <= 0) {
        return engine::Vector3::zero;
    }
    // With 4 vibrations the envelope is sampled at 0, 0.25, 0.5 and 0.75. It acts twice on the
    // randomizer: at 0.5 the strength is halved, the randomizer quartered.
    const float f =
        freqCurve_.Evaluate(static_cast<float>(freqPoint_) / static_cast<float>(vibCount_));
    const float s = shakeCurve_.Evaluate(progress_);
    // The cap factor reaches the randomizer here and once more in ProcessCommand.
    return (strengthVector_ + activeRandomizer_ * multiplier_ * f) * (f * s);
}

bool ShakeCommand::ActivatorStopped() const {
    const engine::Component* activator = activator_.Get();
    // A destroyed activator does not count as stopped, so its shake runs to the end.
    return hadActivator_ && activator != nullptr && !activator->IsActiveAndEnabled();
}

bool ShakeCommand::ProcessCommand(float deltaTime, engine::Vector3& result) {
    progress_ += deltaTime * speed_;
    result = engine::Vector3::zero;
    if (ActivatorStopped()) {
        return true;
    }
    // Taken before the reset below, so the offset still belongs to the ending vibration.
    result = CalculateActiveShake() * multiplier_;
    if (progress_ >= 1.0f) {
        RandomizeStrength();
        progress_ = 0.0f;
        ++freqPoint_;
    }
    return freqPoint_ >= vibCount_;
}

}  // namespace game
