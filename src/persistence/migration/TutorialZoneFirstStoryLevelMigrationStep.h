#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// The tutorial zone's level is the story's first and the camp's levels follow it; the camp once
// numbered its own from 1, so a player coming from the zone never had the camp's first sent.
// Older saves are brought to the one numbering without a number sent twice or skipped:
// - a list the camp sized under its own numbering (2 to 4 entries) keeps every number sent,
//   but its unsent completions belonged to the old numbers and are cleared; the camp's level
//   events mark their levels again by the new numbers when it loads;
// - a save that left the zone without level 1 completed (from before the zone reported it)
//   gets it completed, to be sent before the camp's first level.
class TutorialZoneFirstStoryLevelMigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService>;

    explicit TutorialZoneFirstStoryLevelMigrationStep(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void Migrate() override;

private:
    ISaveDataService& saveDataService_;
};

}  // namespace game
