/*
 * Starts the fade clip and separately schedules a delayed call of the same length, which
 * deactivates the object and reports completion. The two are not linked, so the callback does not
 * depend on the clip having played.
 */
#include "foundation/curtains/CutoutTransition.h"

#include <cmath>
#include <utility>

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

float CutoutTransition::FadeClipLength() const {
    const float length = fadeClip.MaximumDuration();
    // An infinite or NaN duration becomes 0, so Focus is not given a delay that could never end.
    return std::isfinite(length) ? length : 0.0F;
}

void CutoutTransition::Focus(std::function<void()> onCompleted) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetBlocksRaycasts(true);
    }
    auto* player = GetComponent<engine::AnimationPlayer>();
    if (player == nullptr || !engine::TransitionProblem(fadeClip).empty()) {
        engine::log::Error("\"" + gameObject()->Name() +
                           "\": the cut-out has no animation player or no playable fadeClip");
    } else {
        player->Play(fadeClip, 0.0F, engine::FadeMode::FromStart);
    }
    engine::TweenManager::Current()
        .DelayedCall(
            FadeClipLength(),
            [this, alive = Watch(), onCompleted = std::move(onCompleted)] {
                if (alive.Expired()) {
                    return;
                }
                if (auto* group = GetComponent<engine::CanvasGroup>()) {
                    group->SetBlocksRaycasts(false);
                }
                // Deactivation comes before the callback, so a callback that activates this object
                // again is not undone.
                gameObject()->SetActive(false);
                if (onCompleted) {
                    onCompleted();
                }
            },
            true)
        .SetLink(Watch());
}

}  // namespace game
