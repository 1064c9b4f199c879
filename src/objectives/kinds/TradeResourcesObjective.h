#pragma once

#include "engine/core/Event.h"
#include "engine/schema/References.h"
#include "objectives/Objective.h"

namespace game {

class IInventory;
class IRepairableBuilding;
class ISceneService;
class IWorldObjectsService;
class ResourceBaseConfig;

// Gather an amount of one resource by trading: what is held counts with what has already
// been placed into the building it is meant for; a tap leads to the nearest trader of it.
class TradeResourcesObjective : public Objective {
public:
    engine::AssetRef<ResourceBaseConfig> resourceConfig;
    engine::Ref<IRepairableBuilding> repairableBuildingBehaviour;  // may be empty
    int targetAmount = 1;

    static void Describe(engine::Schema<TradeResourcesObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTradeResources(IInventory& inventory, IObjectiveSystem& objectiveSystem,
                                 IWorldObjectsService& worldObjectsService,
                                 ISceneService& sceneService);

    int GetPointsRequirement() override { return targetAmount; }
    void StartObjective() override;
    void OnObjectiveClicked() override;

protected:
    void Update() override;

private:
    void Check();
    int CountedAmount() const;

    IInventory* inventory_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    IWorldObjectsService* worldObjectsService_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
