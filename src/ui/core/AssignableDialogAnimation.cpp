/*
 * Plays dialog clips through one helper, PlayThen, whose result tells the caller who finishes the
 * job: on true the clip's end runs the callback, on false the caller runs it itself. Opening
 * chains into the idle loop by the same route, whether or not an open clip played. Init has to run
 * first, because the player stays null until then.
 */
#include "ui/core/AssignableDialogAnimation.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "foundation/utils/AnimationExtensions.h"

namespace game {

void AssignableDialogAnimation::Describe(engine::Schema<AssignableDialogAnimation>& s) {
    s.Field("openAnimation", &AssignableDialogAnimation::openAnimation);
    s.Field("idleLoopAnimation", &AssignableDialogAnimation::idleLoopAnimation);
    s.Field("closeAnimation", &AssignableDialogAnimation::closeAnimation);
}

void AssignableDialogAnimation::Init() {
    animationPlayer_ = GetComponent<engine::AnimationPlayer>();
    if (animationPlayer_ == nullptr) {
        engine::log::Error("AssignableDialogAnimation on \"" + Name() +
                           "\" has no animation player; its dialog opens and closes at once");
    }
}

bool AssignableDialogAnimation::PlayThen(const engine::ClipTransition& clip, Callback onEnd) {
    if (animationPlayer_ == nullptr || clip.clip.Empty()) {
        return false;
    }
    engine::AnimationState* state = animationPlayer_->Play(clip);
    if (state == nullptr) {
        return false;  // the player logged why
    }
    Extensions::OnComplete(*state, std::move(onEnd));
    return true;
}

void AssignableDialogAnimation::PlayOpenAnimation(Callback onComplete) {
    if (animationPlayer_ != nullptr) {
        animationPlayer_->StopAll();
    }
    // Idle starts before onComplete, so a callback that closes the dialog at once plays its close
    // clip after the idle loop, not under it. Only the idle step needs the component alive;
    // onComplete runs either way.
    auto idleThenComplete = [self = engine::Ref<AssignableDialogAnimation>(this), onComplete] {
        if (self) {
            self->PlayIdleAnimation();
        }
        if (onComplete) {
            onComplete();
        }
    };
    if (!PlayThen(openAnimation, idleThenComplete)) {
        idleThenComplete();
    }
}

void AssignableDialogAnimation::PlayCloseAnimation(Callback onComplete) {
    // The second test matters because calling an empty std::function throws.
    if (!PlayThen(closeAnimation, onComplete) && onComplete) {
        onComplete();
    }
}

void AssignableDialogAnimation::PlayIdleAnimation() {
    if (animationPlayer_ != nullptr && !idleLoopAnimation.clip.Empty()) {
        animationPlayer_->Play(idleLoopAnimation);
    }
}

}  // namespace game
