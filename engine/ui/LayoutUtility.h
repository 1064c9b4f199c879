#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// The sizes an object's layout elements offer along an axis: of the enabled elements with an
// opinion (a value of 0 or more), the highest priority wins, the largest value among equals.
// No opinion gives 0. The preferred size is never below the minimum size.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, RectAxis axis);
    static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
    // An object whose LayoutElement says ignoreLayout.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
