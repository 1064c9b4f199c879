#pragma once

#include <string>

namespace engine {

// A picture a material samples: its name and pixel size are all a headless run needs.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace engine
