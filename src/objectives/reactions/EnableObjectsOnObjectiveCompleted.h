#pragma once

#include <string>

#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

// Its own object is active exactly while its objective is done: set at construction and at
// every completion event. It keeps listening while its object is off, so it can switch it on.
class EnableObjectsOnObjectiveCompleted : public ObjectiveReaction {
public:
    std::string objectiveId;

    static void Describe(engine::Schema<EnableObjectsOnObjectiveCompleted>& s);

private:
    void Constructed() override { Apply(); }
    void OnObjectiveCompleted(Objective&) override { Apply(); }
    void Apply();
};

}  // namespace game
