/*
 * Pans the camera to the nearest place still to be cleared when a setup's resources are all gone.
 * OnEnable ties the deaths of all setups to one handler, and Start records the setups that are
 * already cleared. Each death scans the whole list; a newly cleared setup is recorded and
 * PanOnFrom then picks among the unrecorded ones, measuring from the camera rig. Records are
 * indexes into panSetups, so that list must keep its order while the component lives.
 */
#include "world/destructibles/PanCameraOnResourcesDestroyed.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/objectives/ICameraPans.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void DestructedResourcesPanSetup::Describe(engine::Schema<DestructedResourcesPanSetup>& s) {
    s.Field("panTarget", &DestructedResourcesPanSetup::panTarget);
    s.Field("resources", &DestructedResourcesPanSetup::resources);
}

void PanCameraOnResourcesDestroyed::Describe(engine::Schema<PanCameraOnResourcesDestroyed>& s) {
    s.Field("minDistanceToPan", &PanCameraOnResourcesDestroyed::minDistanceToPan);
    s.Field("panSetups", &PanCameraOnResourcesDestroyed::panSetups);
    s.Field("followTargetConfig", &PanCameraOnResourcesDestroyed::followTargetConfig);
}

void PanCameraOnResourcesDestroyed::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PanCameraOnResourcesDestroyed::Construct);
}

void PanCameraOnResourcesDestroyed::Construct(ICameraPans& cinematicsService) {
    cinematicsService_ = &cinematicsService;
}

// Deaths are not heard while the component is disabled. A setup cleared in that time is still
// found at the next death heard, because the handler tests every setup and not just the one
// concerned.
void PanCameraOnResourcesDestroyed::OnEnable() {
    subscriptions_.Clear();
    for (const DestructedResourcesPanSetup& setup : panSetups) {
        SubscribeToDeaths(subscriptions_, setup.resources, ResourceDeathEvent::Death,
                          "PanCameraOnResourcesDestroyed", *gameObject(),
                          [this] { OnResourceDeath(); });
    }
}

void PanCameraOnResourcesDestroyed::Start() {
    for (std::size_t i = 0; i < panSetups.size(); ++i) {
        if (AllResourcesDestroyed(panSetups[i].resources)) {
            // Recorded without a pan, so a later death neither treats this setup as newly cleared
            // nor offers it as a destination.
            processedPanSetups_.push_back(i);
        }
    }
}

bool PanCameraOnResourcesDestroyed::Processed(std::size_t setup) const {
    return std::find(processedPanSetups_.begin(), processedPanSetups_.end(), setup) !=
           processedPanSetups_.end();
}

void PanCameraOnResourcesDestroyed::OnResourceDeath() {
    for (std::size_t i = 0; i < panSetups.size(); ++i) {
        const engine::GameObject* target = panSetups[i].panTarget.Get();
        // A setup whose target is missing or inactive is not recorded even when its resources are
        // gone; it is tested again at later deaths and can still trigger a pan once its target is
        // active.
        if (target != nullptr && target->ActiveInHierarchy() && !Processed(i) &&
            AllResourcesDestroyed(panSetups[i].resources)) {
            // Recorded before the call because PanOnFrom skips recorded setups; otherwise the
            // place just cleared could be chosen as the nearest.
            processedPanSetups_.push_back(i);
            PanOnFrom(i);
        }
    }
}

void PanCameraOnResourcesDestroyed::PanOnFrom(std::size_t cleared) {
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    // The setup is already recorded at this point, so a pan dropped for want of a camera is not
    // tried again later.
    if (camera == nullptr) {
        engine::log::Warning("[PanCameraOnResourcesDestroyed] " + gameObject()->Name() +
                             ": no game camera; setup " + std::to_string(cleared) +
                             " pans nowhere");
        return;
    }
    const engine::Vector3 from = camera->Rig().Position();
    std::optional<engine::Vector3> nearest;
    for (std::size_t i = 0; i < panSetups.size(); ++i) {
        const engine::GameObject* target = panSetups[i].panTarget.Get();
        if (target == nullptr || Processed(i)) {
            continue;
        }
        const engine::Vector3 at = target->transform()->Position();
        if (!nearest ||
            engine::Vector3::Distance(at, from) < engine::Vector3::Distance(*nearest, from)) {
            nearest = at;
        }
    }
    // With minDistanceToPan at 10, a nearest place exactly 10 away gets no pan and one 10.5 away
    // does. Only the nearest is weighed: when it is too close, a farther one is not tried instead.
    if (!nearest || engine::Vector3::Distance(*nearest, from) <= minDistanceToPan) {
        return;
    }
    if (cinematicsService_ == nullptr || followTargetConfig.Get() == nullptr) {
        engine::log::Error("[PanCameraOnResourcesDestroyed] " + gameObject()->Name() +
                           " has no cinematics service or follow configuration; it pans nothing");
        return;
    }
    cinematicsService_->PlayCameraPan(camera, *nearest, *followTargetConfig.Get(), nullptr, false);
}

}  // namespace game
