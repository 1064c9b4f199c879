/*
 * Loads the shipped config through the real service and walks its merge rules from Common upwards,
 * each rule's result being the key of the next lookup. The names gathered on the way are compared
 * with the full expected ladder, so a missing, extra or reordered step shows up in the failure
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

std::string Name(const QualityGrade& grade) {
    return EnumText(grade.quality) + " " + EnumText(grade.grade);
}

// The shipped rules lead every grade from Common up to Legendary, two ingredients of the
// target's grade each and tokens allowed, and none is refused at load.
TEST(ShippedMergeRules, ChainCommonUpToLegendaryWithTwoIngredientsOfTheTargetsGrade) {
    engine::LogCapture log;
    config_test::ServiceRig rig;
    rig.service.Load();
    const DatabaseConfig& database = *rig.service.Database();
    std::vector<std::string> chain;
    QualityGrade grade{ItemQuality::Common, Grade::GradeI};
    // Ends at the first grade without a rule, which is how the top of the ladder is recognised.
    while (const MergeRulesConfig* rule = database.GetMergeRule(grade)) {
        chain.push_back(Name(grade));
        EXPECT_FALSE(rule->firstItemQuality.sameItem) << Name(grade);
        ASSERT_EQ(rule->mergeQualites.size(), 2U) << Name(grade);
        for (const MergeRule& entry : rule->mergeQualites) {
            EXPECT_EQ(entry.quality, grade) << Name(grade);
            EXPECT_FALSE(entry.sameItem) << Name(grade);
        }
        // A chain without a loop uses each rule once at most, so it can't grow longer than the
        // rule list. With 17 rules, an 18th pass means a grade has come round again, and the
        // assert ends what would be an endless walk.
        ASSERT_LE(chain.size(), database.mergeRules.size()) << "the rules loop";
        grade = rule->result;
    }
    // The last grade has no rule of its own, so the loop didn't add it.
    chain.push_back(Name(grade));
    EXPECT_EQ(chain, (std::vector<std::string>{
                         "Common GradeI", "Fine GradeI", "Great GradeI", "Powerful GradeI",
                         "Powerful GradeII", "Powerful GradeIII", "R_Grade_Powerful GradeI",
                         "R_Grade_Powerful GradeII", "R_Grade_Powerful GradeIII", "Epic GradeI",
                         "Epic GradeII", "Epic GradeIII", "Epic GradeIV", "R_Grade_Epic GradeI",
                         "R_Grade_Epic GradeII", "R_Grade_Epic GradeIII", "R_Grade_Epic GradeIV",
                         "Legendary GradeI"}));
    // The 18 names above are joined by 17 steps, so this count leaves no room for a rule outside
    // the chain.
    EXPECT_EQ(database.mergeRules.size(), 17U);
    EXPECT_FALSE(log.Contains("merge rule"));
}

}  // namespace
}  // namespace game
