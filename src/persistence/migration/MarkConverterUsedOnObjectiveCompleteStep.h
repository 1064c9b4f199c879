#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "persistence/migration/IMigrationStep.h"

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
