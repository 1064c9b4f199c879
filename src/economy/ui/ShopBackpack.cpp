/*
 * Fades the backpack out through its canvas group after a bounce, while the base class drops it
 * away.
 */
#include "economy/ui/ShopBackpack.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr float kFade = 0.3F;
constexpr float kDelay = 0.3F;
constexpr float kDropTime = 0.5F;

}  // namespace

void ShopBackpack::Describe(engine::Schema<ShopBackpack>& s) {
    s.Base<BackpackAnimation>();
    s.Field("canvasGroup", &ShopBackpack::canvasGroup);
}

void ShopBackpack::AfterBounce(bool last) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Starts after 0.3 s and lasts 0.3 s, so the fade ends 0.6 s after this call.
        Tweens().Add(
            engine::DoFade(*group, 0.0F, kFade).SetDelay(kDelay).SetUpdate(true).SetLink(Watch()));
    }
    DropAway(kDropTime, last);
}

}  // namespace game
