/*
 * Gives each stage of an NPC sequence an explicit 32-bit value.
 */
#pragma once

#include <cstdint>

namespace game {

enum class NpcSequenceState : std::int32_t {
    NotActive = 0,
    MovingToTarget = 1,
    Idle = 2,
    Scared = 3,
    Completed = 4,
};

}  // namespace game
