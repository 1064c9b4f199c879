#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// The kind of an expedition run. Saved by number.
enum class ExpeditionType : int {
    Expedition = 0,
    BossFight = 1,
};

template <>
struct EnumInfo<ExpeditionType> {
    static constexpr std::array<std::pair<ExpeditionType, std::string_view>, 2> entries{{
        {ExpeditionType::Expedition, "Expedition"},
        {ExpeditionType::BossFight, "BossFight"},
    }};
};

}  // namespace game
