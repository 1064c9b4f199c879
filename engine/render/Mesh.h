#pragma once

#include <string>

#include "engine/math/Bounds.h"

namespace engine {

// A mesh as a headless run knows it: a name and its bounds in its own space.
struct Mesh {
    std::string name;
    Bounds bounds;
};

}  // namespace engine
