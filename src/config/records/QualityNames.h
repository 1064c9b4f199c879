/*
 * Gives the item qualities and grades their text names by specializing EnumInfo, apart from the
 * header that declares the enums. Code that needs the names must include this header before using
 * EnumInfo for either type.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "config/balance/QualityGrade.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

template <>
struct EnumInfo<ItemQuality> {
    static constexpr std::array<std::pair<ItemQuality, std::string_view>, 9> entries{{
        {ItemQuality::Common, "Common"},
        {ItemQuality::Fine, "Fine"},
        {ItemQuality::Great, "Great"},
        {ItemQuality::Powerful, "Powerful"},
        {ItemQuality::R_Grade_Powerful, "R_Grade_Powerful"},
        {ItemQuality::Epic, "Epic"},
        {ItemQuality::R_Grade_Epic, "R_Grade_Epic"},
        {ItemQuality::Legendary, "Legendary"},
        {ItemQuality::R_Grade_Legendary, "R_Grade_Legendary"},
    }};
};

template <>
struct EnumInfo<Grade> {
    // The array size must follow the list: a fifth grade fails to compile until 4 becomes 5, while
    // a size too large leaves trailing pairs with empty names.
    static constexpr std::array<std::pair<Grade, std::string_view>, 4> entries{{
        {Grade::GradeI, "GradeI"},
        {Grade::GradeII, "GradeII"},
        {Grade::GradeIII, "GradeIII"},
        {Grade::GradeIV, "GradeIV"},
    }};
};

}  // namespace game
