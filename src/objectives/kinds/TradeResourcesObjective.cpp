/*
 * Counts one resource, held plus already placed into an optional building, and completes when the
 * sum reaches the target amount. Inventory changes, display changes, the start and each Update
 * lead into Check, which recounts from scratch, so no call depends on an earlier one. Check acts
 * only while this is the current objective in a ready scene. A tap looks up the closest trader and
 * hands it to the base class as the follow target.
 */
#include "objectives/kinds/TradeResourcesObjective.h"

#include <string>

#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "objectives/IObjectiveSystem.h"
#include "persistence/records/Resource.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

void TradeResourcesObjective::Describe(engine::Schema<TradeResourcesObjective>& s) {
    s.Base<Objective>();
    s.Field("resourceConfig", &TradeResourcesObjective::resourceConfig);
    s.Field("repairableBuildingBehaviour", &TradeResourcesObjective::repairableBuildingBehaviour);
    s.Field("targetAmount", &TradeResourcesObjective::targetAmount);
}

void TradeResourcesObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TradeResourcesObjective::ConstructTradeResources);
}

void TradeResourcesObjective::ConstructTradeResources(IInventory& inventory,
                                                      IObjectiveSystem& objectiveSystem,
                                                      IWorldObjectsService& worldObjectsService,
                                                      ISceneService& sceneService) {
    inventory_ = &inventory;
    objectiveSystem_ = &objectiveSystem;
    worldObjectsService_ = &worldObjectsService;
    sceneService_ = &sceneService;
    // A repeated injection replaces the handlers instead of adding a second set.
    listeners_.Clear();
    listeners_.Add(inventory.OnAnyResourceChanged(), [this] { Check(); });
    listeners_.Add(objectiveSystem.OnDisplayObjectiveChanged(), [this] { Check(); });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
}

void TradeResourcesObjective::StartObjective() {
    Check();
    Objective::StartObjective();
}

// No subscription above watches the building, and an earlier Check may have returned before the
// scene was ready; checking here catches up on both.
void TradeResourcesObjective::Update() {
    Check();
}

// Ten held, or six held with four placed, both give 10, so moving units from the inventory into
// the building does not set the progress back. Without a resource the count is 0; without a
// building only the held amount counts.
int TradeResourcesObjective::CountedAmount() const {
    const ResourceBaseConfig* resource = resourceConfig.Get();
    if (resource == nullptr) {
        return 0;
    }
    const Resource* held = inventory_->GetResource(resource->key);
    int count = held != nullptr ? held->Amount() : 0;
    if (const IRepairableBuilding* building = repairableBuildingBehaviour.Get()) {
        count += building->PlacedAmountOf(resource->key);
    }
    return count;
}

void TradeResourcesObjective::Check() {
    // The null test must stay first: the later ones use pointers that the same injection sets.
    // Being current matters because the events also arrive while another objective is shown.
    if (objectiveSystem_ == nullptr || objectiveSystem_->GetCurrentObjective() != this ||
        sceneService_->CurrentScene() == nullptr || !Scene::IsReady()) {
        return;
    }
    // Runs before Completed() is read below, so a completion made in this call is not repeated.
    CompleteWithFallbackObjective();
    pointsCollected = CountedAmount();
    objectiveSystem_->OnProgressUpdated(*this);
    if (pointsCollected >= targetAmount && !Completed()) {
        CompleteObjective();
    }
}

void TradeResourcesObjective::OnObjectiveClicked() {
    const ResourceBaseConfig* resource = resourceConfig.Get();
    engine::Transform* trader = nullptr;
    // Without a resource or a trader the tap ends here, and the base class does not see it.
    if (resource == nullptr || !worldObjectsService_->TryGetClosestTrader(resource->key, trader) ||
        trader == nullptr) {
        return;
    }
    // Set before the base call, so that the tap is handled with the trader found just now and not
    // an earlier one.
    SetFollowTarget(trader);
    Objective::OnObjectiveClicked();
}

}  // namespace game
