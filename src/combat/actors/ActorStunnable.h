#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/animation/ClipTransition.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class IActorAnimation;
class IActorLocomotion;

// A stun: the actor neither walks nor fights while its prepare clip, its loop clip for the
// rest of the time and its end clip play; then both come back and the locomotion resumes.
class ActorStunnable final : public ActorComponent {
public:
    // Prepare and end may be left without a clip.
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition loopAnimation;
    engine::ClipTransition endAnimation;

    static void Describe(engine::Schema<ActorStunnable>& s);

    bool IsStunned() const { return isStunned_; }
    // Seconds in all, the end clip included.
    void Stun(float duration);

protected:
    void OnInit(ActorView& actorView) override;

private:
    // Plays the clip and goes on with `next` at its end; at once without the clip.
    void PlayThen(const engine::ClipTransition& clip, void (ActorStunnable::*next)());
    void StartLoop();
    engine::Routine LoopRoutine();
    void Finish();
    void SwitchNavigationAndCombat(bool value);

    float duration_ = 0.0F;
    bool isStunned_ = false;
    IActorAnimation* actorAnimation_ = nullptr;
    IActorLocomotion* actorLocomotion_ = nullptr;
    engine::RoutineHandle routine_;
};

}  // namespace game
