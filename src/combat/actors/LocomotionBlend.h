#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"

namespace game {

// The blend of a locomotion mixer: speed over maximum speed, kept in 0..1. Nothing happens
// before the mixer was first played; while paused the last value stays.
class LocomotionBlend {
public:
    float Parameter() const { return parameter_; }
    void Apply(engine::AnimationPlayer* player, const engine::LinearMixerTransition* transition,
               float speed, float maxSpeed, bool paused);

private:
    float parameter_ = 0.0F;
};

}  // namespace game
