/*
 * Tracks a resource by recounting instead of adding up gains, so spending lowers the progress
 * until the objective completes. Inventory events, a change of displayed objective, the start and
 * every Update all end in Check, which reports the count and completes at the target. FollowTarget
 * also remembers the source it finds, and the camera pan later uses that to choose what flashes.
 */
#include "objectives/kinds/GatherResourcesObjective.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/ExpeditionMapShortcut.h"
#include "persistence/records/Resource.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

void GatherResourcesObjective::Describe(engine::Schema<GatherResourcesObjective>& s) {
    s.Base<Objective>();
    s.Field("resourceConfig", &GatherResourcesObjective::resourceConfig);
    s.Field("followTargetOverride", &GatherResourcesObjective::followTargetOverride);
    s.Field("targetAmount", &GatherResourcesObjective::targetAmount);
    s.Field("requiredToolLevel", &GatherResourcesObjective::requiredToolLevel);
    s.Field("attachedRepairableBuilding", &GatherResourcesObjective::attachedRepairableBuilding);
}

void GatherResourcesObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GatherResourcesObjective::ConstructGather);
}

void GatherResourcesObjective::ConstructGather(IInventory& inventory,
                                               IWorldObjectsService& worldObjectsService,
                                               ISceneService& sceneService,
                                               IZonesFacade& zonesFacade,
                                               UIManagerProvider& uiManagerProvider) {
    inventory_ = &inventory;
    worldObjectsService_ = &worldObjectsService;
    zonesFacade_ = &zonesFacade;
    uiManagerProvider_ = &uiManagerProvider;
    listeners_.Clear();
    // Events stop counting once a scene change begins; Update still calls Check, which waits for a
    // ready scene.
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    listeners_.Add(inventory.OnAnyResourceChanged(), [this] { Check(); });
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        listeners_.Add(system->OnDisplayObjectiveChanged(), [this] { Check(); });
    }
}

const std::string& GatherResourcesObjective::Key() const {
    // A static empty string lets the method return a reference even when no resource is
    // configured.
    static const std::string none;
    return resourceConfig.Get() != nullptr ? resourceConfig.Get()->key : none;
}

engine::Transform* GatherResourcesObjective::FollowTarget() const {
    if (engine::Transform* target = followTargetOverride.Get()) {
        return target;
    }
    // The search runs on each call and its result is stored, even from this const method, for
    // OnCameraPanned. An override returns earlier and leaves the stored source as it was.
    resourceTarget_ = worldObjectsService_ != nullptr
                          ? worldObjectsService_->FindClosestResourceSource(Key())
                          : nullptr;
    return resourceTarget_.Get();
}

// With 3 in the inventory and 4 placed in the building the result is 7, so delivering resources
// does not set the progress back. Needs inventory_, which Check tests first.
int GatherResourcesObjective::HeldAmount() {
    const Resource* held = inventory_->GetResource(Key());
    int amount = held != nullptr ? held->Amount() : 0;
    if (const IRepairableBuilding* building = attachedRepairableBuilding.Get()) {
        amount += building->PlacedAmountOf(Key());
    }
    return amount;
}

void GatherResourcesObjective::Report(int points) {
    pointsCollected = points;
    // Used without a null test because Check, the only caller, has already made one.
    ObjectiveSystem()->OnProgressUpdated(*this);
}

void GatherResourcesObjective::Check() {
    IObjectiveSystem* system = ObjectiveSystem();
    if (system == nullptr || inventory_ == nullptr || system->GetCurrentObjective() != this ||
        !Scene::IsReady() || Completed()) {
        return;
    }
    CompleteWithFallbackObjective();
    // The fallback may just have completed the objective; going on would report again and complete
    // it twice.
    if (Completed()) {
        return;
    }
    if (inventory_->IsRequiredItemUniqueAndCollected(Key())) {
        // Reports the full target whatever the held amount, so a collected unique item shows as
        // finished.
        Report(targetAmount);
        CompleteObjective();
        return;
    }
    Report(HeldAmount());
    if (pointsCollected >= targetAmount) {
        CompleteObjective();
    }
}

void GatherResourcesObjective::StartObjective() {
    Check();
    Objective::StartObjective();
}

void GatherResourcesObjective::Update() {
    Check();
}

void GatherResourcesObjective::OnObjectiveClicked() {
    // A target in the scene is handled by the base; the map is only the way out when neither an
    // override nor a source exists.
    if (FollowTarget() != nullptr) {
        Objective::OnObjectiveClicked();
        return;
    }
    if (zonesFacade_ == nullptr) {
        return;
    }
    if (const auto expedition = zonesFacade_->GetExpeditionWithItem(Key())) {
        ShowExpeditionLevel(uiManagerProvider_, *zonesFacade_, expedition->zoneName,
                            expedition->levelIndex);
    }
}

void GatherResourcesObjective::OnCameraPanned() {
    // Flashes the source last found by FollowTarget, not an override; nothing happens if that
    // source is gone or has no flash component.
    const engine::Transform* target = resourceTarget_.Get();
    if (auto* flash = target != nullptr
                          ? target->gameObject()->GetComponentInChildren<IObjectiveFlash>(true)
                          : nullptr) {
        flash->ObjectiveFlash();
    }
}

}  // namespace game
