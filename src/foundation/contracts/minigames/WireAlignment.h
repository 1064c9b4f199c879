#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// The column of the wire mini-game a wire end sits in.
enum class WireAlignment { Left = 0, Right = 1 };

template <>
struct EnumInfo<WireAlignment> {
    static constexpr std::array<std::pair<WireAlignment, std::string_view>, 2> entries{{
        {WireAlignment::Left, "Left"},
        {WireAlignment::Right, "Right"},
    }};
};

}  // namespace game
