#pragma once

#include "engine/di/Declarations.h"
#include "persistence/migration/IMigrationStep.h"
#include "persistence/neighbours/ICheckpointService.h"
#include "persistence/neighbours/ICompletedObjectives.h"

namespace game {

// Marks the converter as used once an objective that needs a converter is completed.
class MarkConverterUsedOnObjectiveCompleteStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ICompletedObjectives, ICheckpointService>;

    MarkConverterUsedOnObjectiveCompleteStep(ICompletedObjectives& objectives,
                                             ICheckpointService& checkpoints)
        : objectives_(objectives), checkpoints_(checkpoints) {}

    void Migrate() override;

private:
    ICompletedObjectives& objectives_;
    ICheckpointService& checkpoints_;
};

}  // namespace game
