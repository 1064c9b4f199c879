#pragma once

#include <cstdint>

namespace game {

// Explicit values keep each state's number fixed if the names are reordered.
enum class ZombieState : std::int32_t { Standing = 0, Running = 1, Dying = 2 };

}  // namespace game
