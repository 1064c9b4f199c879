#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// A picture the UI shows: its name and pixel size are all a headless run needs.
struct Sprite {
    std::string name;
    Vector2 size;
    float pixelsPerUnit = 100.0f;
};

}  // namespace engine
