/*
 * Moves a locomotion mixer toward the speed passed in, one step per call. PlayLocomotion marks
 * that a blend was started, and ResetParameter and Process reach the mixer through
 * CurrentLocomotion, so both do nothing while another animation plays.
 */
#include "hub/npcs/NpcAnimations.h"

#include <algorithm>

#include "engine/animation/MixerState.h"

namespace game {

void NpcAnimations::Describe(engine::Schema<NpcAnimations>& s) {
    s.Base<CharacterAnimation>();
    s.Field("animationBlendSpeedMultiplayer", &NpcAnimations::animationBlendSpeedMultiplayer);
}

void NpcAnimations::PlayLocomotion(const engine::LinearMixerTransition& overrideLocomotion) {
    currentLocomotion_ = &overrideLocomotion;
    CharacterAnimation::PlayLocomotion(overrideLocomotion);
}

engine::MixerState* NpcAnimations::CurrentLocomotion() const {
    if (currentLocomotion_ == nullptr || !PlayingLocomotion()) {
        return nullptr;
    }
    return dynamic_cast<engine::MixerState*>(CurrentMainState());
}

void NpcAnimations::ResetParameter() {
    if (engine::MixerState* mixer = CurrentLocomotion()) {
        mixer->SetParameter(0.0F);
    }
}

void NpcAnimations::Process(float deltaTime, float speed) {
    engine::MixerState* mixer = npc_ != nullptr ? CurrentLocomotion() : nullptr;
    if (mixer == nullptr) {
        return;
    }
    // The blend is the share of the remaining gap closed this frame: multiplier 5 and a 0.02 s
    // frame give 0.1, so a parameter of 0.5 moves to 0.55 at speed 1. The upper clamp keeps a long
    // frame from overshooting.
    const float blend = std::clamp(deltaTime * animationBlendSpeedMultiplayer, 0.0F, 1.0F);
    const float parameter = mixer->Parameter() + (speed - mixer->Parameter()) * blend;
    mixer->SetParameter(std::clamp(parameter, 0.0F, 1.0F));
}

}  // namespace game
