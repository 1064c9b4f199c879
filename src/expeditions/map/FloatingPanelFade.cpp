/*
 * Turns a panel's height on the screen into a target scale and alpha, and a frame's time into the
 * share of the way to move towards them. Both are plain calculations on the tuned fields and keep
 * no state between calls.
 */
#include "expeditions/map/FloatingPanelFade.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kMinimumScale = 0.6F;

float ScaleFor(float v) {
    return v < kMinimumScale ? kMinimumScale : std::min(v, 1.0F);
}

}  // namespace

void FloatingPanelFade::Describe(engine::Schema<FloatingPanelFade>& s) {
    s.Field("topStartFadeoutViewportOffset", &FloatingPanelFade::topStartFadeoutViewportOffset);
    s.Field("topHideViewportOffset", &FloatingPanelFade::topHideViewportOffset);
    s.Field("bottomStartFadeoutViewportOffset",
            &FloatingPanelFade::bottomStartFadeoutViewportOffset);
    s.Field("bottomHideViewportOffset", &FloatingPanelFade::bottomHideViewportOffset);
    s.Field("animationSpeed", &FloatingPanelFade::animationSpeed);
}

FloatingPanelFade::Target FloatingPanelFade::TargetAt(float viewportY) const {
    Target target;
    if (viewportY > topStartFadeoutViewportOffset) {
        // With the default lines, a height of 0.65 is 0.1 past 0.55 and gives 1 - 0.2 = 0.8. At
        // the hide line, 0.7, scale is still 0.7, so alpha drops from there straight to 0.
        target.scale = ScaleFor(1.0F - 2.0F * (viewportY - topStartFadeoutViewportOffset));
    }
    if (viewportY < bottomStartFadeoutViewportOffset) {
        target.scale = ScaleFor(1.0F - 2.0F * (bottomStartFadeoutViewportOffset - viewportY));
    }
    const bool hidden = viewportY < bottomHideViewportOffset || viewportY > topHideViewportOffset;
    target.alpha = hidden ? 0.0F : target.scale;
    return target;
}

float FloatingPanelFade::StepFraction(float unscaledDeltaTime) const {
    // The clamp keeps a long frame from overshooting: at speed 18, 0.01 s moves 0.18 of the way,
    // while 0.1 s gives 1.8 and is cut to 1.
    return std::clamp(unscaledDeltaTime * animationSpeed, 0.0F, 1.0F);
}

}  // namespace game
