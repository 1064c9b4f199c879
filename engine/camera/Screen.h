#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The device screen in pixels; headless runs and tests set it. The safe area follows the
// full screen until one is set.
class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below 1 pixel are refused with an error.
    static void SetSize(int width, int height);

    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    // 1920 x 1080 landscape with the full screen as safe area.
    static void ResetForTests();
};

}  // namespace engine
