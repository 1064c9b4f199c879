/*
 * Compares quality and grade pairs field by field, and builds the merge order of items on that
 * comparison, with level as the tie-break.
 */
#include "items/equipment/ItemComparers.h"

namespace game {

bool QualityGradeComparer::operator()(const QualityGrade& a, const QualityGrade& b) const {
    if (a.quality != b.quality) {
        return a.quality < b.quality;
    }
    return a.grade < b.grade;
}

bool MergeComparer::operator()(const IItem& a, const IItem& b) const {
    const QualityGrade qualityA = a.Quality();
    const QualityGrade qualityB = b.Quality();
    if (qualityA != qualityB) {
        // The swapped arguments turn the ascending comparer into a descending one, so the better
        // piece sorts first.
        return QualityGradeComparer{}(qualityB, qualityA);
    }
    return a.Level() < b.Level();
}

}  // namespace game
