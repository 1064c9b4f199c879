/*
 * Plays clips on the animation player found below the actor and calls back when they end. Both
 * ways of playing go through AttachOneTimeEnd, which chains the caller's callback behind the
 * state's existing end event. Only PlayAnimation also stores the state, and that pointer is what
 * IsPlaying asks.
 */
#include "combat/actors/ActorAnimations.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "player/behaviour/AnimationEvents.h"

namespace game {

void ActorAnimations::Describe(engine::Schema<ActorAnimations>& s) {
    s.Field("root", &ActorAnimations::root);
}

void ActorAnimations::OnInit(ActorView&) {
    animationPlayer_ = GetComponentInChildren<engine::AnimationPlayer>(true);
    animationEvents_ = GetComponentInChildren<game::AnimationEvents>(true);
    // Reported once here; the play calls then return quietly.
    if (!animationPlayer_) {
        engine::log::Error("[ActorAnimations] \"" + gameObject()->Name() +
                           "\" has no animation player; its clips do not play");
    }
}

bool ActorAnimations::IsPlaying() const {
    return currentState_ != nullptr && animationPlayer_ && currentState_->IsPlaying();
}

void ActorAnimations::AttachOneTimeEnd(engine::AnimationState& state, Callback onEnd) {
    state.SetEndEvent([&state, before = state.EndEvent(), onEnd = std::move(onEnd)] {
        // Cleared first: a callback may play the state again, which gives it new end calls.
        const Callback keepBefore = before;
        const Callback keepOnEnd = onEnd;
        // Dropping the end event can destroy this very closure with its captures, so from here on
        // only the two local copies are used.
        state.SetEndEvent(nullptr);
        if (keepBefore) {
            keepBefore();
        }
        if (keepOnEnd) {
            keepOnEnd();
        }
    });
}

// With no player or no state, onEnd is dropped without being called, so a caller must not count on
// it to go on.
void ActorAnimations::PlaySingleAnimation(const engine::ClipTransition& clip, Callback onEnd, bool,
                                          float) {
    engine::AnimationPlayer* player = Player();
    if (player == nullptr) {
        return;
    }
    if (engine::AnimationState* state = player->Play(clip)) {
        AttachOneTimeEnd(*state, std::move(onEnd));
    }
}

void ActorAnimations::PlayAnimation(const engine::ClipTransition& clip, AnimationPlayMode mode,
                                    Callback onEnd) {
    engine::AnimationPlayer* player = Player();
    if (player == nullptr) {
        return;
    }
    // A clip with a fade of 0.25 starts over 0.25 in the other modes and at once with
    // IgnoreBlending.
    const float fade = mode == AnimationPlayMode::IgnoreBlending ? 0.0F : clip.fadeDuration;
    engine::AnimationState* state = player->Play(clip, fade, engine::FadeMode::FixedSpeed);
    if (state == nullptr) {
        return;  // the player logged why
    }
    // The caller's onEnd runs first and may destroy this component, so the watch is tested before
    // currentState_ is read.
    AttachOneTimeEnd(*state, [this, state, alive = Watch(), onEnd = std::move(onEnd)] {
        if (onEnd) {
            onEnd();
        }
        // Only the clip still remembered is let go; a later one stays.
        if (!alive.Expired() && currentState_ == state) {
            currentState_ = nullptr;
        }
    });
    currentState_ = state;
}

void ActorAnimations::PlayAnimation(const engine::ClipTransition& clip, Callback onEnd) {
    PlayAnimation(clip, AnimationPlayMode::Default, std::move(onEnd));
}

void ActorAnimations::PlayAnimation(const engine::ClipTransition& clip) {
    PlayAnimation(clip, AnimationPlayMode::Default, nullptr);
}

void ActorAnimations::OnStateChanged(bool value) {
    engine::AnimationPlayer* player = Player();
    if (player == nullptr) {
        return;
    }
    // The remembered state is forgotten along with the stop, so IsPlaying is false and switching
    // on again resumes no clip by itself.
    if (!value) {
        player->StopAll();
        currentState_ = nullptr;
    }
    player->SetEnabled(value);
}

}  // namespace game
