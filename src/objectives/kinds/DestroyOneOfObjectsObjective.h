#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class ICoroutineRunner;
class IHarvestToolUpgrade;
class IInventory;
class IMap;
class INavigationService;
class ResourceBehaviour;

// Break any one of the listed resources; 1.5 s (game time) after each death the paths around
// every listed resource are rescanned, so the way opens where one disappeared.
class DestroyOneOfObjectsObjective : public Objective {
public:
    static constexpr float kRescanDelaySeconds = 1.5F;
    static constexpr float kRescanSize = 8.0F;

    std::vector<engine::Ref<ResourceBehaviour>> resources;

    static void Describe(engine::Schema<DestroyOneOfObjectsObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDestroyOneOf(INavigationService& navigationService, IMap& map,
                               IHarvestToolUpgrade& harvestToolUpgrade, IInventory& inventory,
                               ICoroutineRunner& coroutineRunner);

    // The first listed resource, else the player (logged).
    engine::Transform* FollowTarget() const override;
    std::vector<ObjectiveResourcePack> GetObjectiveRequirements() override;
    int GetToolLevelRequirement() override;
    void OnCameraPanned() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleDeath();
    void Check();
    void Subscribe();

    INavigationService* navigationService_ = nullptr;
    IMap* map_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IInventory* inventory_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    engine::SubscriptionBag deaths_;
    engine::SubscriptionBag mapListener_;
};

}  // namespace game
