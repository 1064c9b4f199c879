/*
 * Moves a canvas group's alpha to 1 or 0, by a short tween or at once.
 */
#include "shop/ui/pagination/PageFade.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {
namespace {

constexpr float kPageFadeSeconds = 0.13F;

}  // namespace

void FadePage(engine::CanvasGroup* group, bool show, bool instant) {
    if (group == nullptr) {
        return;
    }
    const float target = show ? 1.0F : 0.0F;
    if (show ? group->Alpha() >= 1.0F : group->Alpha() <= 0.0F) {
        return;
    }
    // Switched before the fade, so a page on its way out stops taking input while still visible.
    group->SetInteractable(show);
    // An earlier fade would keep writing the alpha against the new one.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group));
    if (instant) {
        group->SetAlpha(target);
        return;
    }
    engine::DoFade(*group, target, kPageFadeSeconds).SetEase(engine::Ease::Linear).SetUpdate(true);
}

}  // namespace game
