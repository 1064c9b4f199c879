#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// Graphics quality; the value is the index of the engine's quality level. Saved by number.
enum class QualityTypeId : int {
    Default = 0,
    MidRange = 1,
    LowRange = 2,
};

template <>
struct EnumInfo<QualityTypeId> {
    static constexpr std::array<std::pair<QualityTypeId, std::string_view>, 3> entries{{
        {QualityTypeId::Default, "Default"},
        {QualityTypeId::MidRange, "MidRange"},
        {QualityTypeId::LowRange, "LowRange"},
    }};
};

}  // namespace game
