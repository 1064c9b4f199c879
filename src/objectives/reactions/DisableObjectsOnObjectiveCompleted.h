#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IObjectiveSystem;
class ISceneService;

// Switches its objects off once its objective is done: at the objective's completion, at a
// display change that finds it done, and at its first activation for a scene loaded after it.
class DisableObjectsOnObjectiveCompleted : public engine::Component, public engine::IInjectable {
public:
    std::string id;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    static void Describe(engine::Schema<DisableObjectsOnObjectiveCompleted>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectives, ISceneService& scenes);

protected:
    void Awake() override;

private:
    void DisableIfCompleted();
    void Disable();

    IObjectiveSystem* objectives_ = nullptr;
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription displayChanged_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
