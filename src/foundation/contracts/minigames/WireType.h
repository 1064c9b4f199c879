#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/contracts/minigames/WireAlignment.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// The colours of the wire mini-game, in the order new colours are dealt.
enum class WireType { Red = 0, Blue = 1, Yellow = 2, Green = 3, Purple = 4 };

template <>
struct EnumInfo<WireType> {
    static constexpr std::array<std::pair<WireType, std::string_view>, 5> entries{{
        {WireType::Red, "Red"},
        {WireType::Blue, "Blue"},
        {WireType::Yellow, "Yellow"},
        {WireType::Green, "Green"},
        {WireType::Purple, "Purple"},
    }};
};

}  // namespace game
