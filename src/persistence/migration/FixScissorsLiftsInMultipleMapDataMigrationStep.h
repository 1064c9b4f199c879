#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Makes the scissors lift, present in several maps, agree with its last entry's completion.
class FixScissorsLiftsInMultipleMapDataMigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService>;

    explicit FixScissorsLiftsInMultipleMapDataMigrationStep(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
};

}  // namespace game
