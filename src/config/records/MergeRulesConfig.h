#pragma once

#include <string>
#include <vector>

#include "config/records/QualityNames.h"
#include "engine/assets/NamedAsset.h"

namespace game {

// Carried in the data; no check reads it.
enum class MergeArgs : int {
    SameQuality = 0,
    AnyQuality = 1,
};

// One side of a merge: the quality grade an item must have. On the first item sameItem forbids
// tokens; on an ingredient it asks every selected item to be of the candidate's kind.
struct MergeRule {
    QualityGrade quality;
    MergeArgs mergeArgs = MergeArgs::SameQuality;
    bool sameItem = false;

    static void Describe(engine::Schema<MergeRule>& s);
};

// What merging a target of `firstItemQuality` with one ingredient per `mergeQualites` entry
// gives.
class MergeRulesConfig : public engine::NamedAsset {
public:
    QualityGrade result;
    MergeRule firstItemQuality;
    std::vector<MergeRule> mergeQualites;

    // Why the rule cannot serve, or empty: a rule without ingredients would merge for free and
    // one whose result is not above its target would let a batch merge loop.
    std::string Fault() const;

    static void Describe(engine::Schema<MergeRulesConfig>& s);
};

}  // namespace game
