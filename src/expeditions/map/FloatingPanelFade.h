#pragma once

#include "engine/schema/Schema.h"

namespace game {

// How a floating map panel fades and shrinks near the screen's top and bottom edges. Heights
// are fractions of the screen height from the bottom edge.
struct FloatingPanelFade {
    float topStartFadeoutViewportOffset = 0.55F;
    float topHideViewportOffset = 0.7F;
    float bottomStartFadeoutViewportOffset = 0.15F;
    float bottomHideViewportOffset = 0.05F;
    float animationSpeed = 18.0F;

    static void Describe(engine::Schema<FloatingPanelFade>& s);

    struct Target {
        float scale = 1.0F;
        float alpha = 1.0F;
    };

    // Scale shrinks to no less than 0.6 towards an edge; alpha goes to 0 past the hide lines.
    Target TargetAt(float viewportY) const;
    // The fraction of the remaining way a frame of unscaled time moves towards the target.
    float StepFraction(float unscaledDeltaTime) const;
};

}  // namespace game
