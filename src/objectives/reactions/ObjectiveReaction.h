#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "objectives/reactions/SceneObjects.h"

namespace game {

class IObjectiveSystem;
class ISceneService;
class Objective;

// A scene member that follows the objectives: it hears every completion event and display
// change from its construction until the scene starts changing. Its state is derived again
// from the objective system on every load; it saves nothing.
class ObjectiveReaction : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectives, ISceneService& scenes);

protected:
    bool Completed(const std::string& objectiveId) const;
    IObjectiveSystem* Objectives() const { return objectives_; }
    // Ends every subscription for good, before the scene change would.
    void StopListening();

private:
    virtual void Constructed() {}
    virtual void OnObjectiveCompleted(Objective&) {}
    virtual void OnDisplayObjectiveChanged() {}
    // Subscriptions of a member's own end with the base's.
    virtual void OnStopListening() {}

    IObjectiveSystem* objectives_ = nullptr;
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription displayChanged_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
