#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"
#include "ui/core/IDialogAnimation.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

// Opens and closes the dialog with clips on the object's animation player: the open clip, then
// the idle loop; the close clip. Each clip is optional, and a missing one (or one the player
// refuses, or a dialog without a player) completes at once, so a dialog never waits for an end
// that cannot come.
class AssignableDialogAnimation : public engine::Component, public IDialogAnimation {
public:
    engine::ClipTransition openAnimation;
    engine::ClipTransition idleLoopAnimation;
    engine::ClipTransition closeAnimation;

    void Init() override;
    // Stops what the player plays first.
    void PlayOpenAnimation(Callback onComplete) override;
    void PlayCloseAnimation(Callback onComplete) override;
    void PlayIdleAnimation();

    static void Describe(engine::Schema<AssignableDialogAnimation>& s);

private:
    // True when the clip started and onEnd will run at its end.
    bool PlayThen(const engine::ClipTransition& clip, Callback onEnd);

    engine::AnimationPlayer* animationPlayer_ = nullptr;
};

}  // namespace game
