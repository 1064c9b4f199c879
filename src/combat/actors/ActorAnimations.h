#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

// Plays an actor's one-shot clips (attacks, stuns, hits) on the animation player below it and
// remembers the last one started with PlayAnimation until it ends or is let go.
class ActorAnimations final : public ActorComponent, public IActorAnimation {
public:
    engine::Ref<engine::Transform> root;  // set on the template

    static void Describe(engine::Schema<ActorAnimations>& s);

    bool ActorEnabled() const override { return ActorComponent::ActorEnabled(); }
    void SetActorEnabled(bool value) override { ActorComponent::SetActorEnabled(value); }

    engine::Transform* Root() const override { return root.Get(); }
    game::AnimationEvents* AnimationEvents() const override { return animationEvents_.Get(); }
    bool IsPlaying() const override;
    // Plays with the clip's own settings; the clip is not remembered, so IsPlaying does not
    // report it. The last two arguments change nothing.
    void PlaySingleAnimation(const engine::ClipTransition& clip, Callback onEnd, bool forcePlayFull,
                             float overrideSpeed) override;
    // IgnoreBlending cuts to the clip; the other modes fade by the clip's own duration.
    void PlayAnimation(const engine::ClipTransition& clip, AnimationPlayMode mode,
                       Callback onEnd) override;
    void PlayAnimation(const engine::ClipTransition& clip, Callback onEnd) override;
    void PlayAnimation(const engine::ClipTransition& clip) override;
    // Lets the remembered clip go; what is on screen runs on until something else plays.
    void StopAnimation() override { currentState_ = nullptr; }

    engine::AnimationPlayer* Player() const { return animationPlayer_.Get(); }

protected:
    void OnInit(ActorView& actorView) override;
    // Off stops every state and switches the player off.
    void OnStateChanged(bool value) override;

private:
    // Runs once when the state ends, after whatever end call it had, then clears them all.
    static void AttachOneTimeEnd(engine::AnimationState& state, Callback onEnd);

    engine::Ref<engine::AnimationPlayer> animationPlayer_;
    engine::Ref<game::AnimationEvents> animationEvents_;
    engine::AnimationState* currentState_ = nullptr;
};

}  // namespace game
