#pragma once

#include <string>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "objectives/Objective.h"

namespace game {

class IInventory;
class ISceneService;
class IWorldObjectsService;
class IZonesFacade;
class UIManagerProvider;

// Gather an amount of a resource while it is the current objective: what is held, plus what
// is already placed into the attached building; a unique item counts once collected. Without
// a source in the scene a tap shows the expedition that drops it.
class GatherResourcesObjective : public Objective {
public:
    engine::AssetRef<ResourceConfig> resourceConfig;
    engine::Ref<engine::Transform> followTargetOverride;
    int targetAmount = 0;
    int requiredToolLevel = 0;
    engine::Ref<IRepairableBuilding> attachedRepairableBuilding;

    static void Describe(engine::Schema<GatherResourcesObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGather(IInventory& inventory, IWorldObjectsService& worldObjectsService,
                         ISceneService& sceneService, IZonesFacade& zonesFacade,
                         UIManagerProvider& uiManagerProvider);

    const ResourceConfig* ResourceConfigOf() const { return resourceConfig.Get(); }
    int TargetAmount() const { return targetAmount; }

    // The override, else the closest source of the resource, asked each time.
    engine::Transform* FollowTarget() const override;
    int GetPointsRequirement() override { return targetAmount; }
    int GetToolLevelRequirement() override { return requiredToolLevel; }
    void StartObjective() override;
    void OnObjectiveClicked() override;
    void OnCameraPanned() override;

protected:
    void Update() override;

private:
    const std::string& Key() const;
    int HeldAmount();
    void Check();
    void Report(int points);

    IInventory* inventory_ = nullptr;
    IWorldObjectsService* worldObjectsService_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    mutable engine::Ref<engine::Transform> resourceTarget_;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
