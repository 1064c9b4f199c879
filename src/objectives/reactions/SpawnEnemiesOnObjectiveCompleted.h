#pragma once

#include <string>

#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

// Names the objectives between which a scene would spawn enemies; it spawns none, since no
// spawning has been asked of it, so scenes may hold it without effect.
class SpawnEnemiesOnObjectiveCompleted : public ObjectiveReaction {
public:
    std::string objectiveToStart;
    std::string objectiveToEnd;

    static void Describe(engine::Schema<SpawnEnemiesOnObjectiveCompleted>& s) {
        s.Field("objectiveToStart", &SpawnEnemiesOnObjectiveCompleted::objectiveToStart);
        s.Field("objectiveToEnd", &SpawnEnemiesOnObjectiveCompleted::objectiveToEnd);
    }
};

}  // namespace game
