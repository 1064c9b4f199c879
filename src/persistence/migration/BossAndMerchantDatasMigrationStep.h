#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Moves the boss record into the expeditions record and the merchant record into the shop's.
class BossAndMerchantDatasMigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService>;

    explicit BossAndMerchantDatasMigrationStep(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void Migrate() override;

private:
    void MoveBossData();
    void MoveMerchantData();

    ISaveDataService& saveDataService_;
};

}  // namespace game
