#pragma once

namespace game {

// Frame-rate kinds: Low 30, Mid 60, Max 150 frames per second.
enum class FramerateTypeId : int {
    Unknown = 0,
    Low = 1,
    Mid = 2,
    Max = 3,
};

}  // namespace game
