#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// Where a piece points; `Top` is the unturned piece, each further value a quarter turn more.
enum class CircuitDirection { Unknown = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };

template <>
struct EnumInfo<CircuitDirection> {
    static constexpr std::array<std::pair<CircuitDirection, std::string_view>, 5> entries{{
        {CircuitDirection::Unknown, "Unknown"},
        {CircuitDirection::Top, "Top"},
        {CircuitDirection::Left, "Left"},
        {CircuitDirection::Bottom, "Bottom"},
        {CircuitDirection::Right, "Right"},
    }};
};

// The rotation about z, in degrees, that shows the direction.
inline float DirectionAngle(CircuitDirection direction) {
    return (static_cast<float>(direction) - 1.0F) * 90.0F;
}

// A quarter turn clockwise: Top, Right, Bottom, Left, Top; none for any other value.
std::optional<CircuitDirection> NextDirection(CircuitDirection direction);

}  // namespace game
