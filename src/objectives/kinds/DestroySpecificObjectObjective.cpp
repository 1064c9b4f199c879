/*
 * Counts how many listed resources are inactive and completes once that count reaches the point
 * requirement. Deaths, a scene-ready callback and the objective's own start all go through
 * ScheduleCheck, which waits briefly before Check recounts the list. Start attaches the death
 * handlers, and a scene change or destruction removes them through TearDown. Separately, Update
 * runs the fallback completion while the objective is current or when there is no objective
 * system.
 */
#include "objectives/kinds/DestroySpecificObjectObjective.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/ToolStepRule.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

// A reference that no longer resolves is not counted as broken; only an existing object that is
// inactive in the hierarchy is.
bool BrokenResource(const ResourceBehaviour* resource) {
    return resource != nullptr && !resource->gameObject()->ActiveInHierarchy();
}

}  // namespace

void DestroySpecificObjectObjective::Describe(engine::Schema<DestroySpecificObjectObjective>& s) {
    s.Base<Objective>();
    s.Field("resources", &DestroySpecificObjectObjective::resources);
    s.Field("showResourceAmountAsRequirement",
            &DestroySpecificObjectObjective::showResourceAmountAsRequirement);
}

void DestroySpecificObjectObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DestroySpecificObjectObjective::ConstructDestroySpecific);
}

void DestroySpecificObjectObjective::ConstructDestroySpecific(
    ISceneService& sceneService, IHarvestToolUpgrade& harvestToolUpgrade, IInventory& inventory,
    ICoroutineRunner& coroutineRunner) {
    harvestToolUpgrade_ = &harvestToolUpgrade;
    inventory_ = &inventory;
    coroutineRunner_ = &coroutineRunner;
    sceneListener_.Clear();
    // Once a scene change starts, the death handlers are dropped, so objects dying as the scene
    // goes away schedule no checks.
    sceneListener_.Add(sceneService.OnSceneChangeStarted(), [this] {
        TearDown();
        sceneListener_.Clear();
    });
}

void DestroySpecificObjectObjective::Start() {
    if (resources.empty()) {
        engine::log::Error(Label() +
                           ": DestroySpecificObjectObjective has no resources to destroy");
        // With an empty list this only reports zero progress, and no handlers are attached.
        Check();
        return;
    }
    deaths_.Clear();
    for (const engine::Ref<ResourceBehaviour>& entry : resources) {
        ResourceBehaviour* resource = entry.Get();
        if (resource == nullptr) {
            continue;
        }
        deaths_.Add(resource->OnDie(), [this] { ScheduleCheck(); });
        // The scene may become ready after either object is gone, so both are held as Refs and
        // resolved inside the callback. This catches a resource that is already inactive and will
        // raise no death event.
        Scene::Ready([self = engine::Ref<DestroySpecificObjectObjective>(this),
                      watched = engine::Ref<ResourceBehaviour>(resource)] {
            DestroySpecificObjectObjective* objective = self.Get();
            if (objective != nullptr && BrokenResource(watched.Get())) {
                objective->ScheduleCheck();
            }
        });
    }
}

void DestroySpecificObjectObjective::StartObjective() {
    Objective::StartObjective();
    // Resources broken before the objective became current are picked up by this check, with no
    // further death needed.
    ScheduleCheck();
}

// Before injection there is no runner and the request is dropped. The Watch token stops a delayed
// check from using an objective that has since been destroyed.
void DestroySpecificObjectObjective::ScheduleCheck() {
    if (coroutineRunner_ == nullptr) {
        return;
    }
    pendingCheck_ = coroutineRunner_->Delay(kCheckDelaySeconds, [this, alive = Watch()] {
        if (!alive.Expired()) {
            Check();
        }
    });
}

void DestroySpecificObjectObjective::Check() {
    // The count is made afresh each time and not incremented, so two checks after one death cannot
    // count it twice. With three resources and two broken the result is 2: short of the
    // requirement when the amount is shown, enough when it is not.
    const auto points = std::count_if(resources.begin(), resources.end(), [](const auto& entry) {
        return BrokenResource(entry.Get());
    });
    pointsCollected = static_cast<int>(points);
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    // An empty list is a scene fault, logged at start: it never counts as all destroyed.
    if (!resources.empty() && pointsCollected >= GetPointsRequirement() && !Completed()) {
        CompleteObjective();
        pendingCheck_ = {};
    }
}

void DestroySpecificObjectObjective::Update() {
    IObjectiveSystem* system = ObjectiveSystem();
    if (system == nullptr || system->GetCurrentObjective() == this) {
        CompleteWithFallbackObjective();
    }
}

void DestroySpecificObjectObjective::TearDown() {
    if (coroutineRunner_ != nullptr) {
        // The handle is needed to stop the routine, so it is reset only afterwards.
        coroutineRunner_->Stop(pendingCheck_);
    }
    pendingCheck_ = {};
    deaths_.Clear();
}

void DestroySpecificObjectObjective::OnDestroy() {
    // The pending check and handlers go before the base class is torn down.
    TearDown();
    Objective::OnDestroy();
}

int DestroySpecificObjectObjective::GetPointsRequirement() {
    // With the flag off the requirement is 1, which a single broken resource already meets in
    // Check.
    return showResourceAmountAsRequirement ? static_cast<int>(resources.size()) : 1;
}

int DestroySpecificObjectObjective::GetToolLevelRequirement() {
    return harvestToolUpgrade_ != nullptr ? ToolStepRequirement(*harvestToolUpgrade_, resources)
                                          : 0;
}

std::vector<ObjectiveResourcePack> DestroySpecificObjectObjective::GetObjectiveRequirements() {
    // Injection sets the inventory together with the tool upgrade, so one null test serves for
    // both.
    if (harvestToolUpgrade_ == nullptr) {
        return {};
    }
    return ToolStepCosts(*harvestToolUpgrade_, *inventory_, GetToolLevelRequirement());
}

engine::Transform* DestroySpecificObjectObjective::FollowTarget() const {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player == nullptr) {
        return nullptr;
    }
    const engine::Vector3 from = player->transform()->Position();
    const ResourceBehaviour* best = nullptr;
    // Starting from the largest float lets the first living candidate win at any ordinary
    // distance.
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<ResourceBehaviour>& entry : resources) {
        const ResourceBehaviour* resource = entry.Get();
        if (resource == nullptr || !resource->Alive()) {
            continue;
        }
        const float distance = engine::Vector3::Distance(from, resource->transform()->Position());
        // At exactly equal distance an inactive object replaces an active one. With distances 7, 4
        // and 4, the second entry active and the third inactive, the third is chosen; were both
        // active, the second would stay.
        const bool inactiveTie = distance == bestDistance && best != nullptr &&
                                 best->gameObject()->ActiveInHierarchy() &&
                                 !resource->gameObject()->ActiveInHierarchy();
        if (distance < bestDistance || inactiveTie) {
            best = resource;
            bestDistance = distance;
        }
    }
    return best != nullptr ? best->ObjectiveFocusTransform() : player->transform();
}

void DestroySpecificObjectObjective::OnCameraPanned() {
    // Flashes each listed resource that has the component, not just the one being followed.
    for (const engine::Ref<ResourceBehaviour>& entry : resources) {
        const ResourceBehaviour* resource = entry.Get();
        if (auto* flash =
                resource != nullptr ? resource->GetComponent<IObjectiveFlash>() : nullptr) {
            flash->ObjectiveFlash();
        }
    }
}

}  // namespace game
