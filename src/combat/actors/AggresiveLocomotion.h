#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/actors/IActorLocomotion.h"
#include "combat/actors/LocomotionBlend.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

class ICombat;
class IActorMovement;

// The movement cycle of a fighting actor: the combat cycle while it has a target, blended
// every frame by the length of its velocity. A one-shot clip keeps the stage from plays that
// are not forced.
class AggresiveLocomotion final : public ActorComponent,
                                  public IAggresiveLocomotion,
                                  public IProcessable {
public:
    engine::LinearMixerTransition movementTransition;        // set on the template
    engine::LinearMixerTransition combatMovementTransition;  // set on the template

    static void Describe(engine::Schema<AggresiveLocomotion>& s);

    const engine::LinearMixerTransition* MovementTransition() const override { return movement_; }
    const engine::LinearMixerTransition* CombatMovementTransition() const override {
        return combatMovement_;
    }
    void PlayLocomotion(AnimationPlayMode mode = AnimationPlayMode::Default) override;
    void PauseLocomotion(bool value) override { paused_ = value; }
    void SetLocomotion(const engine::LinearMixerTransition& transition) override {
        movement_ = &transition;
    }
    void SetCombatLocomotion(const engine::LinearMixerTransition& transition) override {
        combatMovement_ = &transition;
    }
    void SetCombatMovementClip(std::size_t index, const engine::MixerInput& input) override;
    void Process(float& deltaTime) override;

    // The cycle last played.
    const engine::LinearMixerTransition* Transition() const { return transition_; }
    float Parameter() const { return blend_.Parameter(); }

protected:
    void OnInit(ActorView& actorView) override;

private:
    const engine::LinearMixerTransition* movement_ = &movementTransition;
    const engine::LinearMixerTransition* combatMovement_ = &combatMovementTransition;
    // The combat cycle with a swapped clip, owned here so the cycle it copies stays as it was.
    engine::LinearMixerTransition changedCombatMovement_;
    const engine::LinearMixerTransition* transition_ = &movementTransition;
    bool paused_ = false;
    LocomotionBlend blend_;
    IActorMovement* actorMovement_ = nullptr;
    IActorAnimation* actorAnimation_ = nullptr;
    ICombat* combat_ = nullptr;
    engine::Ref<engine::AnimationPlayer> animationPlayer_;
};

}  // namespace game
