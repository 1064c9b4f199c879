#pragma once

#include <string>

#include "engine/math/Bounds.h"

namespace engine {

template <typename T>
class Schema;

// A mesh as a headless run knows it: a name and its bounds in its own space.
struct Mesh {
    std::string name;
    Bounds bounds;

    // A catalog record {"name", "center", "size"} (the bounds in the mesh's own space).
    static void Describe(Schema<Mesh>& s);
};

}  // namespace engine
