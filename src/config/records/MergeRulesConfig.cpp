/*
 * Registers merge rules and checks that a rule can serve.
 */
#include "config/records/MergeRulesConfig.h"

namespace game {
namespace {

// Quality decides first and the grade only breaks ties, so a higher quality at its lowest grade is
// above a lower quality at any grade.
bool IsAbove(const QualityGrade& a, const QualityGrade& b) {
    return a.quality != b.quality ? a.quality > b.quality : a.grade > b.grade;
}

}  // namespace

std::string MergeRulesConfig::Fault() const {
    if (mergeQualites.empty()) {
        return "it names no ingredient";
    }
    // An equal result fails too. Only the first item is compared; ingredient qualities are not
    // checked.
    if (!IsAbove(result, firstItemQuality.quality)) {
        return "its result is not above its first item";
    }
    return {};
}

void MergeRule::Describe(engine::Schema<MergeRule>& s) {
    s.Field("quality", &MergeRule::quality);
    s.Field("mergeArgs", &MergeRule::mergeArgs);
    s.Field("sameItem", &MergeRule::sameItem);
}

void MergeRulesConfig::Describe(engine::Schema<MergeRulesConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("result", &MergeRulesConfig::result);
    s.Field("firstItemQuality", &MergeRulesConfig::firstItemQuality);
    s.Field("mergeQualites", &MergeRulesConfig::mergeQualites);
}

}  // namespace game
