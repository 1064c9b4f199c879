#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A mask whose shape has soft edges: an alpha (0 no effect, 1 full) and a softness range
// across which the edge fades, both within [0, 1]. Headless nothing is drawn, so like Mask it
// changes neither drawing records nor hit tests; the game reads its values back.
class SoftMask : public Component {
public:
    struct Range {
        float min = 0.0f;
        float max = 1.0f;
    };

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to [0, 1]
    const Range& Softness() const { return softness_; }
    // Each end clamped to [0, 1]; reversed ends are swapped.
    void SetSoftness(float min, float max);

private:
    float alpha_ = 1.0f;
    Range softness_;
};

}  // namespace engine
