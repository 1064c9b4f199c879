#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// Which repair dialog serves a building; saved by number in scenes.
enum class RepairDialogType { Regular = 0, UniqueItems = 1 };

template <>
struct EnumInfo<RepairDialogType> {
    static constexpr std::array<std::pair<RepairDialogType, std::string_view>, 2> entries{{
        {RepairDialogType::Regular, "Regular"},
        {RepairDialogType::UniqueItems, "UniqueItems"},
    }};
};

}  // namespace game
