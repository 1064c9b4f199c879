/*
 * Plays one-shots, locomotion and torso clips on an animation player. A main-layer one-shot leaves
 * a record of its state and play count; Tick checks that record and, near the clip's end, clears
 * it, lifts the block and notifies listeners. Torso clips report through their state's end event
 * instead, while Tick fades their layer. Tick must therefore keep running for a one-shot's
 * callback to be called.
 */
#include "player/behaviour/CharacterAnimation.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/utils/Async.h"

namespace game {

namespace {

constexpr int kMainLayer = 0;
constexpr int kSecondaryLayer = 1;

}  // namespace

void CharacterAnimation::Describe(engine::Schema<CharacterAnimation>& s) {
    s.Field("animationPlayer", &CharacterAnimation::animationPlayer);
    s.Field("animEvents", &CharacterAnimation::animEvents);
    s.Field("root", &CharacterAnimation::root);
}

bool CharacterAnimation::IsPlaying() const {
    const engine::AnimationPlayer* player = Player();
    return player != nullptr &&
           (player->IsPlaying(kMainLayer) || player->IsPlaying(kSecondaryLayer));
}

bool CharacterAnimation::IsPlayingClip(const engine::ClipTransition& clip) const {
    const engine::AnimationPlayer* player = Player();
    return player != nullptr && clip.clip.Get() != nullptr &&
           player->IsPlayingClip(clip.clip.Get(), kMainLayer);
}

void CharacterAnimation::PlaySingleAnimation(const engine::ClipTransition& clip, Callback onEnd,
                                             bool forcePlayFull, float overrideSpeed) {
    engine::AnimationPlayer* player = Player();
    if (player == nullptr) {
        return;
    }
    // The block holds only while the main layer plays something. Once it is idle the request goes
    // through, even if an override of BlockAnimations still returns true; that only keeps
    // forcePlayFull from setting the flag again.
    if (BlockAnimations()) {
        if (player->IsPlaying(kMainLayer)) {
            return;
        }
        blockNewAnimations_ = false;  // stale: nothing plays any more
    }
    if (!BlockAnimations() && forcePlayFull) {
        blockNewAnimations_ = true;
    }
    playingLocomotion_ = false;
    // Whether it plays this clip already or not, the one-shot starts from its beginning.
    engine::AnimationState* state =
        player->Play(clip, clip.fadeDuration, engine::FadeMode::FromStart, kMainLayer);
    currentMainState_ = state;
    if (state == nullptr) {
        // With no state there is no end for Tick to detect, so the block must not stay set.
        blockNewAnimations_ = false;
        return;
    }
    state->SetSpeed(overrideSpeed != 0.0F ? overrideSpeed : 1.0F);
    // The play count ties the callback to this one play: once the state's count moves on, Tick no
    // longer ends it. Overwriting the record drops an earlier one-shot's callback without running
    // it.
    pendingEnd_ = {state, state->PlayCount(), std::move(onEnd)};
}

void CharacterAnimation::PlayAnimation(const engine::ClipTransition& clip, AnimationPlayMode,
                                       Callback onEnd) {
    PlaySingleAnimation(clip, std::move(onEnd), false, 0.0F);
}

void CharacterAnimation::PlayAnimation(const engine::ClipTransition& clip) {
    engine::AnimationPlayer* player = Player();
    // Unlike a one-shot, a clip that is already playing runs on undisturbed.
    if (player == nullptr || IsPlayingClip(clip) || BlockAnimations()) {
        return;
    }
    playingLocomotion_ = false;
    currentMainState_ = player->Play(clip, kMainLayer);
}

void CharacterAnimation::PlayLocomotion(const engine::LinearMixerTransition& transition, float) {
    engine::AnimationPlayer* player = Player();
    if (player == nullptr || BlockAnimations()) {
        return;
    }
    playingLocomotion_ = true;
    currentMainState_ = player->Play(transition, kMainLayer);
    if (currentMainState_ != nullptr) {
        currentMainState_->SetSpeed(locomotionSpeed_);
    }
}

void CharacterAnimation::PlaySingleTorsoAnimation(const engine::ClipTransition& clip,
                                                  Callback onEnd) {
    engine::AnimationPlayer* player = Player();
    // A running torso clip is not interrupted; a request made meanwhile is dropped together with
    // its callback.
    if (player == nullptr || BlockAnimations() || player->IsPlaying(kSecondaryLayer)) {
        return;
    }
    // Tick takes off 3 per second, so the layer fades from 1 to 0 in about a third of a second,
    // however long the clip is.
    secondaryLayerWeight_ = 1.0F;
    player->SetLayerWeight(kSecondaryLayer, secondaryLayerWeight_);
    engine::AnimationState* state = player->Play(clip, kSecondaryLayer);
    if (state == nullptr) {
        return;
    }
    // The lambda holds a raw `this`, so the watch is tested before any member is touched.
    state->SetEndEvent([this, alive = Watch(), onEnd = std::move(onEnd)] {
        if (alive.Expired()) {
            return;
        }
        OnAnimationOver.Raise();
        if (onEnd) {
            onEnd();
        }
    });
}

void CharacterAnimation::StopAllAnimations() {
    if (engine::AnimationPlayer* player = Player()) {
        player->StopAll();
    }
    // The waiting callback is discarded, not run, and OnAnimationOver is not raised for it.
    pendingEnd_ = {};
    blockNewAnimations_ = false;
    playingLocomotion_ = false;
}

void CharacterAnimation::Disable() {
    if (currentMainState_ != nullptr && Player() != nullptr) {
        Player()->SetPaused(true);
    }
    // Captures the player's Ref rather than `this`, so the delayed step does not depend on this
    // component still existing.
    Async::SkipFrame([player = animationPlayer] {
        if (engine::AnimationPlayer* alive = player.Get()) {
            alive->SetEnabled(false);
        }
    });
}

void CharacterAnimation::Tick() {
    const PendingEnd& pending = pendingEnd_;
    // The end is polled, so it is handled on the first Tick at or past the mark: for a 2 s clip at
    // speed 1, about 1.9 s in.
    if (pending.state != nullptr && pending.state->PlayCount() == pending.play &&
        pending.state->NormalizedTime() >= kOneShotEnd) {
        EndOneShot();
    }
    secondaryLayerWeight_ = engine::Mathf::Clamp(
        secondaryLayerWeight_ - kTorsoFadePerSecond * engine::Time::DeltaTime(), 0.0F, 1.0F);
    if (engine::AnimationPlayer* player = Player()) {
        player->SetLayerWeight(kSecondaryLayer, secondaryLayerWeight_);
    }
}

void CharacterAnimation::EndOneShot() {
    // The callback is moved out and the record and block are cleared before anyone is told. A
    // listener or onEnd can then start another one-shot without being blocked or having its new
    // record wiped.
    Callback onEnd = std::move(pendingEnd_.onEnd);
    pendingEnd_ = {};
    blockNewAnimations_ = false;
    OnAnimationOver.Raise();
    if (onEnd) {
        onEnd();
    }
}

}  // namespace game
