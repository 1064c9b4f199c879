#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IObjectiveSystem;
class ISceneService;

// Moves its object to the layer of buildings the camera sees through once its objective is
// done, and keeps it on the default layer before.
class BuildingVisibilityByObjective : public engine::Component, public engine::IInjectable {
public:
    std::string id;  // the objective's GUID

    static void Describe(engine::Schema<BuildingVisibilityByObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IObjectiveSystem& objectiveSystem);

protected:
    void Update() override;

private:
    bool ObjectiveDone() const;
    void ApplyLayer();

    IObjectiveSystem* objectiveSystem_ = nullptr;
    bool isObjectiveCompleted_ = false;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
