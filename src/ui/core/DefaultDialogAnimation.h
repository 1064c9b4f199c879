#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "ui/core/IDialogAnimation.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Fades the dialog's own canvas group in and out on unscaled time (so also while the game is
// paused), in-sine. Each fade first stops the running one without completing it, so the later
// request wins and the earlier one's completion never runs. Destroying the component kills its
// fades the same way. Without a canvas group an animation logs an error and completes at once.
class DefaultDialogAnimation : public engine::Component, public IDialogAnimation {
public:
    float closeDuration = 0.2f;
    float openDuration = 0.2f;
    float openDelay = 0.0f;
    float closeDelay = 0.0f;

    static void Describe(engine::Schema<DefaultDialogAnimation>& s);

    void Init() override;
    void PlayOpenAnimation(Callback onComplete) override;
    void PlayCloseAnimation(Callback onComplete) override;

protected:
    void OnDestroy() override;

private:
    void Fade(float from, float to, float duration, float delay, Callback onComplete);

    engine::CanvasGroup* canvasGroup_ = nullptr;
    std::vector<engine::Tween> tweenGroup_;
};

}  // namespace game
