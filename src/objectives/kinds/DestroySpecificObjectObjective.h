#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/RoutineRunner.h"
#include "objectives/Objective.h"

namespace game {

class ICoroutineRunner;
class IHarvestToolUpgrade;
class IInventory;
class ISceneService;
class ResourceBehaviour;

// Break the listed world resources, whether this objective is current or not: counted 0.1 s
// (real time) after each death and after a load that restored one as destroyed. With the
// amount shown each resource is a point; else one point for all of them.
class DestroySpecificObjectObjective : public Objective {
public:
    static constexpr float kCheckDelaySeconds = 0.1F;

    std::vector<engine::Ref<ResourceBehaviour>> resources;
    bool showResourceAmountAsRequirement = false;

    static void Describe(engine::Schema<DestroySpecificObjectObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDestroySpecific(ISceneService& sceneService,
                                  IHarvestToolUpgrade& harvestToolUpgrade, IInventory& inventory,
                                  ICoroutineRunner& coroutineRunner);

    // The nearest resource still alive, else the player.
    engine::Transform* FollowTarget() const override;
    int GetPointsRequirement() override;
    std::vector<ObjectiveResourcePack> GetObjectiveRequirements() override;
    int GetToolLevelRequirement() override;
    void StartObjective() override;
    void OnCameraPanned() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ScheduleCheck();
    void Check();
    void TearDown();

    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IInventory* inventory_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    engine::RoutineHandle pendingCheck_;
    engine::SubscriptionBag sceneListener_;
    engine::SubscriptionBag deaths_;
};

}  // namespace game
