#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "player/gameplay/PlayerSpawnRule.h"

namespace game {

class ICompletedObjectives;
class MapProvider;

// The spot of the latest-listed rule whose objective is completed, switching the map to its
// location; the default spot, the location unchanged, while none is.
class SpawnRules {
public:
    SpawnRules(ICompletedObjectives& objectives, MapProvider& mapProvider,
               std::vector<PlayerSpawnRule> rules, engine::Transform& defaultSpawn)
        : objectives_(objectives),
          mapProvider_(mapProvider),
          rules_(std::move(rules)),
          defaultSpawn_(&defaultSpawn) {}

    engine::Vector3 CurrentSpot();
    // The first rule's objective is completed; false without rules.
    bool FirstRuleCompleted();

private:
    ICompletedObjectives& objectives_;
    MapProvider& mapProvider_;
    std::vector<PlayerSpawnRule> rules_;
    engine::Ref<engine::Transform> defaultSpawn_;
};

}  // namespace game
