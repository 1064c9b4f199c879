#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

class ISceneObjectives;
class ISceneService;

// Completes the scene's objectives with its id on the primary click, unless that objective was
// already completed when the scene loaded.
class ModularPopupObjectiveCompletion : public ModularPopupHandler {
public:
    std::string objectiveId;

    static void Describe(engine::Schema<ModularPopupObjectiveCompletion>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISceneService& sceneService, ISceneObjectives& objectiveSystem);

private:
    ISceneObjectives* objectiveSystem_ = nullptr;
    bool completed_ = false;
    engine::ScopedSubscription click_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
