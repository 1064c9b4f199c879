#pragma once

#include "engine/di/Declarations.h"
#include "persistence/migration/IMigrationStep.h"
#include "persistence/save/ISaveDataService.h"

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
