#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/frame/IUpdatable.h"
#include "player/behaviour/AnimationEvents.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

// A humanoid's animation on a two-layer player: one-shots and locomotion on the main layer,
// short upper-body clips on the secondary one. A forced one-shot blocks every new request
// until 95 % of it has played; listeners hear when a one-shot is over.
class CharacterAnimation : public engine::Component, public IUpdatable, public IActorAnimation {
public:
    static constexpr float kOneShotEnd = 0.95F;
    static constexpr float kTorsoFadePerSecond = 3.0F;

    engine::Ref<engine::AnimationPlayer> animationPlayer;  // set in the template
    engine::Ref<game::AnimationEvents> animEvents;
    engine::Ref<engine::Transform> root;

    static void Describe(engine::Schema<CharacterAnimation>& s);

    bool ActorEnabled() const override { return enabled_; }
    void SetActorEnabled(bool value) override { enabled_ = value; }
    engine::Transform* Root() const override { return root.Get(); }
    game::AnimationEvents* AnimationEvents() const override { return animEvents.Get(); }
    bool IsPlaying() const override;
    bool IsPlayingClip(const engine::ClipTransition& clip) const;

    void PlaySingleAnimation(const engine::ClipTransition& clip, Callback onEnd, bool forcePlayFull,
                             float overrideSpeed) override;
    // The mode is not used.
    void PlayAnimation(const engine::ClipTransition& clip, AnimationPlayMode mode,
                       Callback onEnd) override;
    void PlayAnimation(const engine::ClipTransition&, Callback) override {}
    void PlayAnimation(const engine::ClipTransition& clip) override;
    void StopAnimation() override {}
    // The speed argument is not used: locomotion plays at LocomotionSpeed.
    void PlayLocomotion(const engine::LinearMixerTransition& transition, float overrideSpeed = 0);
    void PlaySingleTorsoAnimation(const engine::ClipTransition& clip, Callback onEnd);
    void StopAllAnimations();
    // Freezes the pose, then switches the player off a frame later.
    void Disable();

    void SetBlockAnimations(bool value) { blockNewAnimations_ = value; }
    virtual bool BlockAnimations() const { return blockNewAnimations_; }
    bool PlayingLocomotion() const { return playingLocomotion_; }
    float LocomotionSpeed() const { return locomotionSpeed_; }
    float SecondaryLayerWeight() const { return secondaryLayerWeight_; }
    engine::AnimationState* CurrentMainState() const { return currentMainState_; }
    engine::AnimationPlayer* Player() const { return animationPlayer.Get(); }

    engine::Event<> OnAnimationOver;

    // Ends a one-shot that has reached its end point and fades the upper-body layer.
    void Tick() override;

protected:
    void SetLocomotionSpeed(float speed) { locomotionSpeed_ = speed; }

private:
    // The one-shot whose end is awaited: its state, the play it was started with, its callback.
    struct PendingEnd {
        engine::AnimationState* state = nullptr;
        unsigned play = 0;
        Callback onEnd;
    };
    void EndOneShot();

    engine::AnimationState* currentMainState_ = nullptr;
    PendingEnd pendingEnd_;
    float secondaryLayerWeight_ = 0.0F;
    bool blockNewAnimations_ = false;
    bool playingLocomotion_ = false;
    float locomotionSpeed_ = 1.0F;
    bool enabled_ = true;
};

}  // namespace game
