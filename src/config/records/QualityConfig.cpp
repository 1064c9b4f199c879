/*
 * Describes the grade ladder of each quality to the schema, then checks the enum values once the
 * record has been read.
 */
#include "config/records/QualityConfig.h"

#include <string>

#include "config/records/KnownEnumValue.h"
#include "config/records/QualityNames.h"

namespace game {

void PossibleGrade::Describe(engine::Schema<PossibleGrade>& s) {
    s.Field("quality", &PossibleGrade::quality);
    s.Field("possibleGrades", &PossibleGrade::possibleGrades);
}

void QualityConfig::Describe(engine::Schema<QualityConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("possibleGrades", &QualityConfig::possibleGrades);
    s.AfterRead([](QualityConfig& config) {
        for (PossibleGrade& entry : config.possibleGrades) {
            // The loops take references so that a replaced value lands in the record itself;
            // Common is the fallback for a quality and GradeI for a grade.
            KeepKnownValue(entry.quality, ItemQuality::Common, "QualityConfig", "quality");
            for (Grade& grade : entry.possibleGrades) {
                KeepKnownValue(grade, Grade::GradeI, "QualityConfig", "possibleGrades");
            }
        }
    });
}

}  // namespace game
