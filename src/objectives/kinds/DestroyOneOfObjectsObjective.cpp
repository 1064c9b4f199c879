/*
 * Completes as soon as one of the listed resources is found broken, and has the navigation around
 * the whole list refreshed after a delay. Deaths and the map's initialized event share one
 * handler, which checks the list at once and then schedules the rescan. Subscriptions need both
 * injected services and an enabled component, so injection and OnEnable each try to set them up.
 * The camera target and the flash use the first list entry, while the tool requirements are worked
 * out from the whole list.
 */
#include "objectives/kinds/DestroyOneOfObjectsObjective.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/ToolStepRule.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "world/INavigationService.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void DestroyOneOfObjectsObjective::Describe(engine::Schema<DestroyOneOfObjectsObjective>& s) {
    s.Base<Objective>();
    s.Field("resources", &DestroyOneOfObjectsObjective::resources);
}

void DestroyOneOfObjectsObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DestroyOneOfObjectsObjective::ConstructDestroyOneOf);
}

void DestroyOneOfObjectsObjective::ConstructDestroyOneOf(INavigationService& navigationService,
                                                         IMap& map,
                                                         IHarvestToolUpgrade& harvestToolUpgrade,
                                                         IInventory& inventory,
                                                         ICoroutineRunner& coroutineRunner) {
    navigationService_ = &navigationService;
    map_ = &map;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    inventory_ = &inventory;
    coroutineRunner_ = &coroutineRunner;
    // An empty list is logged and its progress reported, but Check finds nothing to break in it
    // and so does not complete the objective.
    if (resources.empty()) {
        engine::log::Error(Label() + ": DestroyOneOfObjectsObjective has no resources to destroy");
        if (IObjectiveSystem* system = ObjectiveSystem()) {
            system->OnProgressUpdated(*this);
        }
    }
    // OnEnable may have run before injection, when Subscribe had no map and returned; this call
    // makes up for that. If injection comes first, OnEnable does the work.
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void DestroyOneOfObjectsObjective::OnEnable() {
    Subscribe();
}

void DestroyOneOfObjectsObjective::OnDisable() {
    deaths_.Clear();
    mapListener_.Clear();
}

void DestroyOneOfObjectsObjective::Subscribe() {
    if (map_ == nullptr) {
        return;
    }
    // Both bags are emptied first because injection and OnEnable can each get here, and a second
    // set of handlers would run every check and rescan twice.
    deaths_.Clear();
    mapListener_.Clear();
    for (const engine::Ref<ResourceBehaviour>& entry : resources) {
        if (ResourceBehaviour* resource = entry.Get()) {
            deaths_.Add(resource->OnDie(), [this] { HandleDeath(); });
        }
    }
    // Map initialization goes through the death handler as well, so a resource already broken by
    // then completes the objective without a new death event.
    mapListener_.Add(map_->OnMapInitialized(), [this] { HandleDeath(); });
}

void DestroyOneOfObjectsObjective::HandleDeath() {
    Check();
    if (coroutineRunner_ == nullptr) {
        return;
    }
    // The delayed call can outlive this objective, so it tests the Watch token before touching any
    // member. The handler is not told which resource died, hence a rescan around each entry that
    // still resolves.
    coroutineRunner_->DelayScaled(kRescanDelaySeconds, [this, alive = Watch()] {
        if (alive.Expired() || navigationService_ == nullptr) {
            return;
        }
        for (const engine::Ref<ResourceBehaviour>& entry : resources) {
            if (const ResourceBehaviour* resource = entry.Get()) {
                navigationService_->RequestLocalRescan(resource->transform()->Position(),
                                                       kRescanSize);
            }
        }
    });
}

void DestroyOneOfObjectsObjective::Check() {
    for (const engine::Ref<ResourceBehaviour>& entry : resources) {
        const ResourceBehaviour* resource = entry.Get();
        if (resource == nullptr) {
            continue;
        }
        // Either sign is enough: health below 1, or an object that has been switched off. An entry
        // that no longer resolves is skipped and does not count as broken.
        if (resource->CurrentHealth() < 1 || !resource->gameObject()->ActiveSelf()) {
            // The points jump to the full requirement, since one broken resource is the whole goal
            // however long the list is.
            pointsCollected = GetPointsRequirement();
            if (IObjectiveSystem* system = ObjectiveSystem()) {
                system->OnProgressUpdated(*this);
            }
            CompleteObjective();
            deaths_.Clear();
            return;
        }
    }
}

// Only the first entry is considered, even if it is already broken; the other entries are not
// tried before falling back to the player.
engine::Transform* DestroyOneOfObjectsObjective::FollowTarget() const {
    const ResourceBehaviour* first = resources.empty() ? nullptr : resources.front().Get();
    if (first != nullptr) {
        return first->ObjectiveFocusTransform();
    }
    engine::log::Error("Resource does not exist");
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    return player != nullptr ? player->transform() : nullptr;
}

int DestroyOneOfObjectsObjective::GetToolLevelRequirement() {
    return harvestToolUpgrade_ != nullptr ? ToolStepRequirement(*harvestToolUpgrade_, resources)
                                          : 0;
}

std::vector<ObjectiveResourcePack> DestroyOneOfObjectsObjective::GetObjectiveRequirements() {
    // This test covers the inventory too, because injection sets both pointers together.
    if (harvestToolUpgrade_ == nullptr) {
        return {};
    }
    return ToolStepCosts(*harvestToolUpgrade_, *inventory_, GetToolLevelRequirement());
}

void DestroyOneOfObjectsObjective::OnCameraPanned() {
    const ResourceBehaviour* first = resources.empty() ? nullptr : resources.front().Get();
    if (auto* flash = first != nullptr ? first->GetComponent<IObjectiveFlash>() : nullptr) {
        flash->ObjectiveFlash();
    }
}

}  // namespace game
