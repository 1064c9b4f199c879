#pragma once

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

    friend bool operator==(const QualityGrade&, const QualityGrade&) = default;

    static void Describe(engine::Schema<QualityGrade>& schema);
};

}  // namespace game
