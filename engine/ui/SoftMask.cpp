/*
 * Brings a soft mask's settings into range as they are stored, so SetSoftness(1.4, 0.3) keeps 0.3
 * to 1.
 */
#include "engine/ui/SoftMask.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

void SoftMask::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

void SoftMask::SetSoftness(float min, float max) {
    min = Mathf::Clamp01(min);
    max = Mathf::Clamp01(max);
    if (min > max) {
        std::swap(min, max);
    }
    softness_ = {min, max};
}

}  // namespace engine
