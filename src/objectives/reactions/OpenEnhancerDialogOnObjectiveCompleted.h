#pragma once

#include <string>

#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

class IUIManager;

// Opens the enhancer's screen when its objective completes, unless the block objective is done;
// a load with the objective done opens nothing.
class OpenEnhancerDialogOnObjectiveCompleted : public ObjectiveReaction {
public:
    std::string blockObjectiveId;
    std::string objectiveId;
    bool openCharmPage = false;

    static void Describe(engine::Schema<OpenEnhancerDialogOnObjectiveCompleted>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructUi(IUIManager& uiManager);

private:
    void OnObjectiveCompleted(Objective& objective) override;

    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
