#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class Cinematic;
class ICinematicsService;
class ICoroutineRunner;
class IObjectiveSystem;
class ISceneService;
class Objective;
class UIManagerProvider;

// Plays its cinematic when its objective completes, unless the block objective is already
// done: attacking is off and open popups are waited out first, then after the start delay
// (real seconds) the cinematic plays. Listens until the scene starts changing.
class ObjectiveCompletedCinematicTrigger : public engine::Component, public engine::IInjectable {
public:
    std::string objectiveId;
    std::string blockCinematicObjectiveId;
    engine::Ref<Cinematic> cinematic;
    float cinematicStartDelay = 0.0f;

    static void Describe(engine::Schema<ObjectiveCompletedCinematicTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics, ICoroutineRunner& coroutineRunner,
                   IObjectiveSystem& objectives, ISceneService& scenes, UIManagerProvider& ui);

protected:
    // The start is a routine of the shared runner: it must not outlive the trigger.
    void OnDestroy() override;

private:
    void OnObjectiveCompleted(Objective& objective);
    engine::Routine Trigger();

    ICinematicsService* cinematics_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IObjectiveSystem* objectives_ = nullptr;
    UIManagerProvider* ui_ = nullptr;
    engine::RoutineHandle trigger_;
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
