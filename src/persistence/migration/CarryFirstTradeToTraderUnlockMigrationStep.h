#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// The camp's first deal with the trader is the step that unlocks him, and it was first recorded
// under an id of its own: a save holding that id gets the trader's, so the step stays done and
// the trader is found for the steps after it.
class CarryFirstTradeToTraderUnlockMigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService>;

    explicit CarryFirstTradeToTraderUnlockMigrationStep(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
};

}  // namespace game
