#pragma once

#include "engine/di/Declarations.h"
#include "persistence/migration/IMigrationStep.h"
#include "persistence/save/ISaveDataService.h"

namespace game {

// Converts the challenges record of older versions while no second-form record is stored.
class ConvertChallengesToV2MigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService>;

    explicit ConvertChallengesToV2MigrationStep(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
};

}  // namespace game
