#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class ICompletedObjectives;
class ICoroutineRunner;
class INavigationService;
class IObjectiveIdEvents;
class ISceneService;

// A grid rescan that waits for an objective: it hears the objective's completion until the
// scene starts changing, and rescans `delay` real seconds after it (plus a settling delay
// for an objective already done as the scene comes up).
class ObjectiveRescan : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kSceneStartDelay = 3.0F;

    std::string objectiveId;  // set in the scene
    float delay = 1.0F;

    static void Describe(engine::Schema<ObjectiveRescan>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveIdEvents& completions, ICompletedObjectives& objectives,
                   ISceneService& sceneService, ICoroutineRunner& coroutineRunner,
                   INavigationService& navigationService);

protected:
    bool Injected() const { return objectives_ != nullptr; }
    // Once the objective is done, rescans after `delay` + `sceneStartDelay` real seconds.
    void RescanIfCompleted(float sceneStartDelay);

private:
    virtual void Constructed() {}
    // May run after this component is gone: it must reach nothing of it but what it captures.
    virtual std::function<void(INavigationService&)> Rescan() = 0;

    ICompletedObjectives* objectives_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    INavigationService* navigationService_ = nullptr;
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
