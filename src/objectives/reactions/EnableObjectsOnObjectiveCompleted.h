#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IObjectiveSystem;
class ISceneService;

// Its own object is active exactly while its objective is done: set at construction and at
// every completion event. It keeps listening while its object is off, so it can switch it on.
class EnableObjectsOnObjectiveCompleted : public engine::Component, public engine::IInjectable {
public:
    std::string objectiveId;

    static void Describe(engine::Schema<EnableObjectsOnObjectiveCompleted>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectives, ISceneService& scenes);

private:
    void Apply();

    IObjectiveSystem* objectives_ = nullptr;
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
