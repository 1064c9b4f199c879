/*
 * Declares a migration step that decides from live game state, the tool's level and the completed
 * objectives, as well as from the save data.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Drops weapon upgrades that a maxed tool got before the camp hub radio made them possible.
class CampHubRadioUpgradeConflictMigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService, ICompletedObjectives, IHarvestToolUpgrade>;

    // Only references are kept, so the three services must outlive the step.
    CampHubRadioUpgradeConflictMigrationStep(ISaveDataService& saveDataService,
                                             ICompletedObjectives& objectives,
                                             IHarvestToolUpgrade& toolUpgrade)
        : saveDataService_(saveDataService), objectives_(objectives), toolUpgrade_(toolUpgrade) {}

    // Touches nothing but the weapon upgrades; once they are cleared, a further run stops at the
    // empty list.
    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
    ICompletedObjectives& objectives_;
    IHarvestToolUpgrade& toolUpgrade_;
};

}  // namespace game
