#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

// Shows one list and hides the other by whether its objective is done; with
// `ignoreIfObjectiveNotCompleted` both stay as the scene set them until it is.
class RequiredObjectiveObjectsSwitcher : public ObjectiveReaction {
public:
    std::string requiredObjectiveId;
    bool ignoreIfObjectiveNotCompleted = false;
    std::vector<engine::Ref<engine::GameObject>> activeObjects;
    std::vector<engine::Ref<engine::GameObject>> notActiveObjects;

    static void Describe(engine::Schema<RequiredObjectiveObjectsSwitcher>& s);

protected:
    void Awake() override { Apply(); }

private:
    void OnObjectiveCompleted(Objective& objective) override;
    void OnDisplayObjectiveChanged() override { Apply(); }
    void Apply();
};

}  // namespace game
