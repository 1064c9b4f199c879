#pragma once

#include <cstdint>

namespace game {

// Where the scavengers' run stands, as the saved run says.
enum class ScavengeState : std::int32_t {
    NotStarted = 0,
    InProgress = 1,
    ReadyToClaim = 2,
};

}  // namespace game
