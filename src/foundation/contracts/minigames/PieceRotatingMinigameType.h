#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// The kind of a piece-rotating board. Set in the templates by number.
enum class PieceRotatingMinigameType { Unknown = 0, Wires = 1, Pipes = 2 };

template <>
struct EnumInfo<PieceRotatingMinigameType> {
    static constexpr std::array<std::pair<PieceRotatingMinigameType, std::string_view>, 3> entries{{
        {PieceRotatingMinigameType::Unknown, "Unknown"},
        {PieceRotatingMinigameType::Wires, "Wires"},
        {PieceRotatingMinigameType::Pipes, "Pipes"},
    }};
};

}  // namespace game
