#pragma once

#include <memory>
#include <vector>

#include "engine/di/Declarations.h"
#include "persistence/migration/IMigrationStepFactory.h"
#include "persistence/migration/ISaveMigrationService.h"

namespace game {

// Runs every migration step, made afresh for each run, in an order where each legacy
// document is converted before anything creates the record that replaces it. A step that
// throws is logged and the steps after it still run.
class SaveMigrationService final : public ISaveMigrationService {
public:
    using Deps = engine::Deps<IMigrationStepFactory>;
    using Contracts = engine::Contracts<ISaveMigrationService>;

    explicit SaveMigrationService(IMigrationStepFactory& stepFactory) : stepFactory_(stepFactory) {}

    void Migrate() override;

private:
    std::vector<std::unique_ptr<IMigrationStep>> CreateSteps();

    IMigrationStepFactory& stepFactory_;
};

}  // namespace game
