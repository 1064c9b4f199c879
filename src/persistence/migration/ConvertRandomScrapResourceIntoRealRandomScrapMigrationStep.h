#pragma once

#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Turns each unit of the random-scrap resource into one unit of a randomly chosen scrap.
class ConvertRandomScrapResourceIntoRealRandomScrapMigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService>;

    ConvertRandomScrapResourceIntoRealRandomScrapMigrationStep(ISaveDataService& saveDataService,
                                                               IConfigsService& configs)
        : saveDataService_(saveDataService), configs_(configs) {}

    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
    IConfigsService& configs_;
};

}  // namespace game
