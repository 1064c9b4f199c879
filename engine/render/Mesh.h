#pragma once

#include <string>

#include "engine/math/Bounds.h"

namespace engine {

template <typename T>
class Schema;

// A mesh as a headless run knows it: a name, its bounds in its own space and how many vertices
// it has (0 when its record does not say).
struct Mesh {
    std::string name;
    Bounds bounds;
    int vertexCount = 0;

    // A catalog record {"name", "center", "size", "vertexCount"} (the bounds in the mesh's own
    // space).
    static void Describe(Schema<Mesh>& s);
};

}  // namespace engine
