#pragma once

#include <memory>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStepFactory.h"
#include "persistence/migration/ISaveMigrationService.h"

namespace game {

// Runs every migration step, made afresh for each run, in an order where each legacy
// document is converted before anything creates the record that replaces it. A step that
// throws is logged and the steps after it still run.
class SaveMigrationService final : public ISaveMigrationService {
public:
    using Deps = engine::Deps<IMigrationStepFactory, ISaveDataService>;
    using Contracts = engine::Contracts<ISaveMigrationService>;

    SaveMigrationService(IMigrationStepFactory& stepFactory, ISaveDataService& saveDataService)
        : stepFactory_(stepFactory), saveDataService_(saveDataService) {}

    // The steps' writes and deletions reach the disk together at the end: one sync, and a
    // crash leaves every document as it was before the run, to be migrated again.
    void Migrate() override;

private:
    std::vector<std::unique_ptr<IMigrationStep>> CreateSteps();

    IMigrationStepFactory& stepFactory_;
    ISaveDataService& saveDataService_;
};

}  // namespace game
