#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Converts the first main record, whose world state was the tutorial zone's, while no
// second main record is stored.
class ConvertGameSaveDataToV2MigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService>;

    explicit ConvertGameSaveDataToV2MigrationStep(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
};

}  // namespace game
