#pragma once

#include <cstdint>
#include <string>

namespace game::wave {

// A marked sample position of a clip, named by the label that goes with it.
struct Cue {
    std::uint32_t ID = 0;
    std::string name;
    std::uint32_t position = 0;
    std::uint32_t dataChunkID = 0;
};

}  // namespace game::wave
