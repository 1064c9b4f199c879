#pragma once

#include <vector>

#include "config/records/QualityNames.h"
#include "engine/assets/NamedAsset.h"

namespace game {

// One side of a merge: the quality grade an item must have.
struct MergeRule {
    QualityGrade quality;

    static void Describe(engine::Schema<MergeRule>& s);
};

// What merging items of `firstItemQuality` gives.
class MergeRulesConfig : public engine::NamedAsset {
public:
    QualityGrade result;
    MergeRule firstItemQuality;
    std::vector<MergeRule> mergeQualites;

    static void Describe(engine::Schema<MergeRulesConfig>& s);
};

}  // namespace game
