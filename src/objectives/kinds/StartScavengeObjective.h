#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IScavengeStarts;
class ISceneService;

// Send the scavengers on a run; a tap pans to their place, or opens their dialog without one.
class StartScavengeObjective : public Objective {
public:
    engine::Ref<engine::Transform> followTarget;  // may be empty

    static void Describe(engine::Schema<StartScavengeObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructStartScavenge(IScavengeStarts& scavengers, ISceneService& sceneService,
                                ICinematicsService& cinematicsService,
                                IConfigsService& configsService);

    void StartObjective() override;
    void OnObjectiveClicked() override;

private:
    void Report();
    engine::Task<void> PanToScavengers(engine::Ref<engine::Transform> target);

    IScavengeStarts* scavengers_ = nullptr;
    ICinematicsService* cinematicsService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
