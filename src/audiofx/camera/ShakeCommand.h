#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class Component;
}

namespace game {

// One running shake: vibrations at a fixed speed, each shaped by the shaker curve and scaled
// by the frequency envelope, with a randomizer drawn afresh for every vibration.
class ShakeCommand {
public:
    ShakeCommand() = default;
    ShakeCommand(engine::Component* activator, const engine::Vector3& strengthVector, float time,
                 int vibCount, const engine::AnimationCurve& freqCurve,
                 const engine::AnimationCurve& shakeCurve,
                 const engine::Vector3& strengthRandomizer, bool ignoreGlobalCap);

    // Per axis a whole number out of {-1, 0, 1} times the randomizer.
    void RandomizeStrength();
    engine::Vector3 CalculateActiveShake() const;
    // Writes this frame's offset; true once the command has finished (its last frame's
    // offset still counts).
    bool ProcessCommand(float deltaTime, engine::Vector3& result);

    float Multiplier() const { return multiplier_; }
    void SetMultiplier(float value);
    float Progress() const { return progress_; }
    void SetProgress(float value) { progress_ = value; }
    bool IgnoresGlobalCap() const { return ignoreGlobalCap_; }
    const engine::Vector3& StrengthVector() const { return strengthVector_; }
    int FreqPoint() const { return freqPoint_; }
    // The component whose disabling ends it; null without one or once it is gone.
    const engine::Component* Activator() const { return activator_.Get(); }

private:
    bool ActivatorStopped() const;

    engine::Ref<engine::Component> activator_;
    engine::Vector3 strengthVector_;
    bool ignoreGlobalCap_ = false;
    bool hadActivator_ = false;
    float speed_ = 0.0f;
    int vibCount_ = 0;
    engine::AnimationCurve freqCurve_;
    engine::AnimationCurve shakeCurve_;
    engine::Vector3 strengthRandomizer_;
    int freqPoint_ = 0;
    engine::Vector3 activeRandomizer_;
    float multiplier_ = 1.0f;
    float progress_ = 0.0f;
};

}  // namespace game
