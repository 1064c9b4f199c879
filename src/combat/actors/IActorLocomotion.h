#pragma once

#include <cstddef>

#include "combat/actors/IActorComponent.h"
#include "engine/animation/ClipTransition.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

// The walk and run cycle an actor blends from how fast it moves.
class IActorLocomotion : public virtual IActorComponent {
public:
    virtual const engine::LinearMixerTransition* MovementTransition() const = 0;
    virtual void PlayLocomotion(AnimationPlayMode mode = AnimationPlayMode::Default) = 0;
    // Paused, the blend keeps its last value.
    virtual void PauseLocomotion(bool value) = 0;
    // Taken at the next PlayLocomotion; the transition must outlive its use.
    virtual void SetLocomotion(const engine::LinearMixerTransition& transition) = 0;
};

// A locomotion that switches to a combat cycle while the actor has a target.
class IAggresiveLocomotion : public IActorLocomotion {
public:
    virtual const engine::LinearMixerTransition* CombatMovementTransition() const = 0;
    virtual void SetCombatLocomotion(const engine::LinearMixerTransition& transition) = 0;
    // From now on the combat cycle blends this clip and speed in at that input; the
    // threshold stays. An index past the cycle's inputs changes nothing.
    virtual void SetCombatMovementClip(std::size_t index, const engine::MixerInput& input) = 0;
};

}  // namespace game
