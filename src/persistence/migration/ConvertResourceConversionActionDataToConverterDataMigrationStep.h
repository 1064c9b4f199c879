/*
 * Declares the step that reads converter configs through one service and rewrites the main save
 * record through the other; the work is all in Migrate.
 */
#pragma once

#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Turns the converter and producer jobs of older versions into converter records.
class ConvertResourceConversionActionDataToConverterDataMigrationStep final
    : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService>;

    ConvertResourceConversionActionDataToConverterDataMigrationStep(
        ISaveDataService& saveDataService, IConfigsService& configs)
        : saveDataService_(saveDataService), configs_(configs) {}

    void Migrate() override;

private:
    // Both services are held by reference and not owned, so they must outlive the step.
    ISaveDataService& saveDataService_;
    IConfigsService& configs_;
};

}  // namespace game
