#pragma once

#include <cstddef>
#include <functional>

#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

enum class ItemQuality : int {
    Common = 0,
    Fine = 1,
    Great = 2,
    Powerful = 3,
    R_Grade_Powerful = 4,
    Epic = 5,
    R_Grade_Epic = 6,
    Legendary = 7,
    R_Grade_Legendary = 8,
};

enum class Grade : int {
    GradeI = 0,
    GradeII = 1,
    GradeIII = 2,
    GradeIV = 3,
};

// An item's quality and its grade within that quality.
struct QualityGrade {
    ItemQuality quality = ItemQuality::Common;
    Grade grade = Grade::GradeI;

    // (Common, GradeI); callers pass it to mean "the item's own quality grade".
    static constexpr QualityGrade Default() { return {}; }
    constexpr bool IsDefault() const {
        return quality == ItemQuality::Common && grade == Grade::GradeI;
    }
    constexpr bool IsRGrade() const {
        return quality == ItemQuality::R_Grade_Powerful || quality == ItemQuality::R_Grade_Epic ||
               quality == ItemQuality::R_Grade_Legendary;
    }

    friend bool operator==(const QualityGrade&, const QualityGrade&) = default;
    // A bare quality matches every grade of it.
    friend constexpr bool operator==(const QualityGrade& a, ItemQuality quality) {
        return a.quality == quality;
    }

    static void Describe(engine::Schema<QualityGrade>& schema);
};

}  // namespace game

template <>
struct std::hash<game::QualityGrade> {
    std::size_t operator()(const game::QualityGrade& value) const noexcept {
        return std::hash<int>{}(static_cast<int>(value.quality) * 31 +
                                static_cast<int>(value.grade));
    }
};
