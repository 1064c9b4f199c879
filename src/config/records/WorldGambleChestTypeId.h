#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// A gamble chest's colour: `Regular` is the neutral look before the reveal. Saved by number.
enum class WorldGambleChestTypeId : int {
    Unknown = 0,
    Regular = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Orange = 5,
};

template <>
struct EnumInfo<WorldGambleChestTypeId> {
    static constexpr std::array<std::pair<WorldGambleChestTypeId, std::string_view>, 6> entries{{
        {WorldGambleChestTypeId::Unknown, "Unknown"},
        {WorldGambleChestTypeId::Regular, "Regular"},
        {WorldGambleChestTypeId::Green, "Green"},
        {WorldGambleChestTypeId::Blue, "Blue"},
        {WorldGambleChestTypeId::Purple, "Purple"},
        {WorldGambleChestTypeId::Orange, "Orange"},
    }};
};

}  // namespace game
