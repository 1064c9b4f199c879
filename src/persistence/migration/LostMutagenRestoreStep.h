/*
 * Declares a step that combines three services: one tells how far the nest levels are completed,
 * one how much mutagen a level yields, and one gives the inventory record to correct.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/nests/IZombieNestCalculatorService.h"
#include "foundation/contracts/nests/IZombieNestsLevelsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Gives back at least the mutagen of every completed zombie-nest level.
class LostMutagenRestoreStep final : public IMigrationStep {
public:
    using Deps =
        engine::Deps<ISaveDataService, IZombieNestsLevelsService, IZombieNestCalculatorService>;

    LostMutagenRestoreStep(ISaveDataService& saveDataService, IZombieNestsLevelsService& levels,
                           IZombieNestCalculatorService& calculator)
        : saveDataService_(saveDataService), levels_(levels), calculator_(calculator) {}

    void Migrate() override;

private:
    // The services are borrowed by reference and must outlive the step.
    ISaveDataService& saveDataService_;
    IZombieNestsLevelsService& levels_;
    IZombieNestCalculatorService& calculator_;
};

}  // namespace game
