#pragma once

#include <string_view>

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Forgets the last purchase and limited offer of the retired combat-power boost pack.
class RemoveOldCombatPowerOfferFromPurchaseDataMigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService>;

    explicit RemoveOldCombatPowerOfferFromPurchaseDataMigrationStep(
        ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
};

}  // namespace game
