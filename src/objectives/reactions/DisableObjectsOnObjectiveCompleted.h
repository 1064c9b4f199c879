#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

// Switches its objects off once its objective is done: at the objective's completion, at a
// display change that finds it done, and at its first activation for a scene loaded after it.
class DisableObjectsOnObjectiveCompleted : public ObjectiveReaction {
public:
    std::string id;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    static void Describe(engine::Schema<DisableObjectsOnObjectiveCompleted>& s);

protected:
    void Awake() override { DisableIfCompleted(); }

private:
    void OnObjectiveCompleted(Objective& objective) override;
    void OnDisplayObjectiveChanged() override { DisableIfCompleted(); }
    void DisableIfCompleted();
};

}  // namespace game
