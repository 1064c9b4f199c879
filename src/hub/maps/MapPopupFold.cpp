/*
 * Starts the closing tweens shared by the progress popups and returns at once, without waiting for
 * them. Callers add their own extra parts, such as an arrow or a highlight, alongside.
 */
#include "hub/maps/MapPopupFold.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void FoldProgressPopup(engine::Text* timer, engine::RectTransform* bar,
                       engine::RectTransform* background, float closedWidth, float duration) {
    // With a duration of 0.25 the timer and bar are gone at 0.125, while the background goes on
    // narrowing until 0.25.
    const float half = duration * 0.5f;
    auto& tweens = engine::TweenManager::Current();
    if (timer != nullptr) {
        tweens.KillTarget(static_cast<const engine::Object*>(timer));
        engine::DoFade(*timer, 0.0f, half).SetEase(engine::Ease::OutSine).SetUpdate(true);
    }
    if (bar != nullptr) {
        tweens.KillTarget(static_cast<const engine::Object*>(bar));
        engine::DoScale(*bar, 0.0f, half).SetEase(engine::Ease::OutSine).SetUpdate(true);
    }
    if (background != nullptr) {
        tweens.KillTarget(static_cast<const engine::Object*>(background));
        // The height is read from the current size, so only the width changes.
        engine::DoSizeDelta(*background, {closedWidth, background->SizeDelta().y}, duration)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true);
    }
}

}  // namespace game
