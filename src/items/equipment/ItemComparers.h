#pragma once

#include "config/balance/QualityGrade.h"
#include "config/records/IItem.h"

namespace game {

// Ascending by quality, then by grade: every grade of a quality below every grade of the next.
struct QualityGradeComparer {
    bool operator()(const QualityGrade& a, const QualityGrade& b) const;
};

// The merge order of items: higher quality first, then higher grade, then lower level.
// Resources read as (Common, GradeI) at level 0, so they come after every better piece and
// before every Common/I piece.
struct MergeComparer {
    bool operator()(const IItem& a, const IItem& b) const;
    bool operator()(const IItem* a, const IItem* b) const { return (*this)(*a, *b); }
};

}  // namespace game
