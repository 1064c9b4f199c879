/*
 * Marks QualityGrade as a value record and registers quality and grade.
 */
#include "config/balance/QualityGrade.h"

namespace game {

void QualityGrade::Describe(engine::Schema<QualityGrade>& schema) {
    schema.ValueRecord();
    CONFIG_MEMBER(schema, QualityGrade, quality);
    CONFIG_MEMBER(schema, QualityGrade, grade);
}

}  // namespace game
