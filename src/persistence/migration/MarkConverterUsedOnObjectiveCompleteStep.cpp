/*
 * Completes the first-converter-use checkpoint when at least one of a fixed set of objectives is
 * already completed.
 */
#include "persistence/migration/MarkConverterUsedOnObjectiveCompleteStep.h"

#include <array>

namespace game {
namespace {

constexpr const char* FIRST_TIME_USED_CONVERTER = "FIRST_TIME_USED_CONVERTER";

// Objectives that cannot be completed without using a converter.
constexpr std::array<const char*, 5> CONVERTER_OBJECTIVES{
    "3126a450-71f2-4494-a5c8-ad56c7fd136b", "4c4ff51e-9e14-436c-b777-a63d8792f19c",
    "5bd02633-57b8-46a7-ac69-7ac72caac79e", "c8591782-3d36-4054-be3c-6aac06dee9e9",
    "5e329464-74ef-4f4e-99e3-f401f035a2aa"};

}  // namespace

void MarkConverterUsedOnObjectiveCompleteStep::Migrate() {
    for (const char* objective : CONVERTER_OBJECTIVES) {
        // The checkpoint is asked about again for each completed objective, so once it reports
        // completion, further objectives do not complete it a second time.
        if (objectives_.IsObjectiveCompleted(objective) &&
            !checkpoints_.IsCheckpointCompleted(FIRST_TIME_USED_CONVERTER)) {
            checkpoints_.CompleteCheckpoint(FIRST_TIME_USED_CONVERTER);
        }
    }
}

}  // namespace game
