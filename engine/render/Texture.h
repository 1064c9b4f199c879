#pragma once

#include <string>

namespace engine {

template <typename T>
class Schema;

// A picture a material samples: its name and pixel size are all a headless run needs.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;

    // A catalog record {"name", "width", "height"}.
    static void Describe(Schema<Texture>& s);
};

}  // namespace engine
