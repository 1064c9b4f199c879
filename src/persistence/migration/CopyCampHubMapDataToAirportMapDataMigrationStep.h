#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Gives the airport map, once the camp hub's radio objective is done, the camp hub's world state.
class CopyCampHubMapDataToAirportMapDataMigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService, ICompletedObjectives>;

    CopyCampHubMapDataToAirportMapDataMigrationStep(ISaveDataService& saveDataService,
                                                    ICompletedObjectives& objectives)
        : saveDataService_(saveDataService), objectives_(objectives) {}

    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
    ICompletedObjectives& objectives_;
};

}  // namespace game
