#pragma once

#include <vector>

#include "config/balance/QualityGrade.h"
#include "engine/assets/NamedAsset.h"

namespace game {

// The grades one quality can take.
struct PossibleGrade {
    ItemQuality quality = ItemQuality::Common;
    std::vector<Grade> possibleGrades;

    static void Describe(engine::Schema<PossibleGrade>& s);
};

// The grade ladder of each quality that has grades.
class QualityConfig : public engine::NamedAsset {
public:
    std::vector<PossibleGrade> possibleGrades;

    static void Describe(engine::Schema<QualityConfig>& s);
};

}  // namespace game
