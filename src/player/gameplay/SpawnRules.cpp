/*
 * Searches the spawn rules from last to first for one that is completed and has a transform, and
 * falls back to the default spot.
 */
#include "player/gameplay/SpawnRules.h"

#include "engine/core/Log.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/world/IMap.h"
#include "world/map/MapProvider.h"

namespace game {

engine::Vector3 SpawnRules::CurrentSpot() {
    // With rules A, B and C, of which A and C are completed, C wins. If C has no transform, the
    // search goes on past B to A.
    for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule) {
        if (!objectives_.IsObjectiveCompleted(rule->objectiveID)) {
            continue;
        }
        if (!rule->spawnTransform) {
            engine::log::Error("[PlayerSpawn] The spawn rule of objective " + rule->objectiveID +
                               " has no spawnTransform");
            continue;
        }
        // Asking for the spot also changes the map's location, so CurrentSpot is not a plain
        // query.
        if (mapProvider_.Map != nullptr) {
            mapProvider_.Map->SetMapLocation(rule->mapLocation);
        }
        return rule->spawnTransform->Position();
    }
    if (!defaultSpawn_) {
        engine::log::Error("[PlayerSpawn] The default spawn transform is gone");
        return engine::Vector3::zero;
    }
    return defaultSpawn_->Position();
}

bool SpawnRules::FirstRuleCompleted() {
    return !rules_.empty() && objectives_.IsObjectiveCompleted(rules_.front().objectiveID);
}

}  // namespace game
