#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/actors/IActorLocomotion.h"
#include "combat/actors/LocomotionBlend.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

class IActorMovement;

// The movement cycle of a simple actor, blended every frame by its smoothed speed.
class ActorLocomotion final : public ActorComponent, public IActorLocomotion, public IProcessable {
public:
    engine::LinearMixerTransition movementTransition;  // set on the template

    static void Describe(engine::Schema<ActorLocomotion>& s);

    const engine::LinearMixerTransition* MovementTransition() const override { return current_; }
    // ForcePlay first lets the remembered one-shot go.
    void PlayLocomotion(AnimationPlayMode mode = AnimationPlayMode::Default) override;
    void PauseLocomotion(bool value) override { paused_ = value; }
    void SetLocomotion(const engine::LinearMixerTransition& transition) override {
        current_ = &transition;
    }
    void Process(float& deltaTime) override;
    float Parameter() const { return blend_.Parameter(); }

protected:
    void OnInit(ActorView& actorView) override;

private:
    const engine::LinearMixerTransition* current_ = &movementTransition;
    bool paused_ = false;
    LocomotionBlend blend_;
    IActorMovement* actorMovement_ = nullptr;
    IActorAnimation* actorAnimation_ = nullptr;
    engine::Ref<engine::AnimationPlayer> animationPlayer_;
};

}  // namespace game
