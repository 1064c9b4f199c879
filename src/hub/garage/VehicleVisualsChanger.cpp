/*
 * Keeps one truck model placed under this component and matched to the visuals index held by the
 * progress service. Construct, OnEnable, the index-changed event and a claimed objective all lead
 * to HandleVisualIndex, which compares the index with the last one handled and replaces the model
 * only when they differ. Construct and OnEnable first let finished expedition levels advance the
 * stored index, then read it back, so the model placed already reflects the step. The garage
 * variant reuses this whole flow with another layer and with the idle clip switched on.
 */
#include "hub/garage/VehicleVisualsChanger.h"

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/VehicleVisualsConfig.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/Template.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

void VehicleVisualsChanger::Describe(engine::Schema<VehicleVisualsChanger>& s) {
    s.Implements<IVehicleVisualsChanger>();
    s.Field("LayerToApply", &VehicleVisualsChanger::LayerToApply);
}

void VehicleVisualsChanger::InjectFrom(engine::IInstantiator& instantiator) {
    // The member pointer dispatches virtually, so the garage variant's own Construct runs through
    // this same call.
    instantiator.InjectMethod(*this, &VehicleVisualsChanger::Construct);
}

void VehicleVisualsChanger::Construct(IGarageProgressService& progress,
                                      IGarageObjectivesService& objectives,
                                      IConfigsService& configs, IAssets& assets,
                                      IZonesFacade& zones, ISceneService& scene) {
    progress_ = &progress;
    configs_ = &configs;
    assets_ = &assets;
    zones_ = &zones;
    // Forgetting the last index forces HandleVisualIndex to place the model again, even when the
    // saved index is unchanged.
    currentVehicleVisualsIndex_ = -1;
    HandleExpeditionProgress();
    HandleVisualIndex(progress.GetVehicleVisualsIndex(), false, ShouldPlayIdleAnimation());
    subscriptions_.Clear();
    subscriptions_.Add(scene.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    subscriptions_.Add(progress.OnCarVisualsIndexChanged(), [this](int index) {
        HandleVisualIndex(index, true, ShouldPlayIdleAnimation());
    });
    subscriptions_.Add(objectives.OnObjectiveClaimed(), [this] { HandleObjectiveClaimed(); });
}

// Enabling again with an unchanged index keeps the placed model and at most restarts its idle
// clip; a changed index swaps the model without the update effects.
void VehicleVisualsChanger::OnEnable() {
    if (progress_ == nullptr) {
        return;  // not constructed yet: construction places the model
    }
    HandleExpeditionProgress();
    HandleVisualIndex(progress_->GetVehicleVisualsIndex(), false, ShouldPlayIdleAnimation());
}

// The first record with this level index decides, and a level without a record counts as not
// completed.
bool VehicleVisualsChanger::VacationLevelCompleted(int levelIndex) {
    // Read from the records that exist: asking for a level's record by index would create it.
    for (const ExpeditionLevelSaveData* record :
         zones_->GetZoneAllLevelsSaveData(ExpeditionZoneName::VacationDistrict)) {
        if (record != nullptr && record->levelIndex == levelIndex) {
            return record->isCompleted;
        }
    }
    return false;
}

void VehicleVisualsChanger::HandleExpeditionProgress() {
    // Both branches test this one reading. With index 0 and levels 2 and 4 both completed, this
    // run stores 1, and the step to 2 waits for the next run.
    const int visuals = progress_->GetVehicleVisualsIndex();
    if (visuals == 0 && VacationLevelCompleted(2)) {
        progress_->SetVehicleVisualsIndex(1);
    } else if (visuals == 1 && VacationLevelCompleted(4)) {
        progress_->SetVehicleVisualsIndex(2);
    }
}

void VehicleVisualsChanger::PlayIdleAtEnd(engine::AnimationState* state) {
    if (state == nullptr) {
        return;
    }
    // The callback holds the model that started the clip, not this changer. If the truck is
    // swapped before the clip ends, the Ref reads empty and the new truck's animation is left
    // alone.
    state->SetEndEvent([visuals = currentVisuals_] {
        if (visuals) {
            visuals->PlayIdleAnimation();
        }
    });
}

void VehicleVisualsChanger::HandleVisualIndex(int index, bool showUpdate, bool playIdle) {
    if (index != currentVehicleVisualsIndex_) {
        // Stored before anything is loaded, so an index without a config entry or model is not
        // looked up again on later calls with the same index.
        currentVehicleVisualsIndex_ = index;
        const auto config =
            std::dynamic_pointer_cast<const VehicleVisualsConfig>(configs_->CarVisualsConfig());
        if (config == nullptr) {
            engine::log::Error("VehicleVisualsChanger: no VehicleVisualsConfig with truck models");
        }
        const std::string* address =
            config != nullptr ? config->GetVisualsTemplate(index) : nullptr;
        const auto model =
            address != nullptr ? assets_->Load<const engine::Template>(*address) : nullptr;
        // The old truck goes even when the new one did not load, so a model of another index is
        // never left standing.
        if (currentVisuals_) {
            currentVisuals_->gameObject()->Destroy();
        }
        currentVisuals_.Reset();
        if (model == nullptr) {
            return;
        }
        engine::GameObject* placed = assets_->InstantiateCopy(*model, {});
        engine::Transform* at = placed->transform();
        at->SetParent(transform(), false);
        // The local pose is reset after parenting, which puts the truck exactly on this component
        // whatever pose its template carries.
        at->SetLocalPosition(engine::Vector3::zero);
        at->SetLocalRotation(engine::Quaternion::identity);
        at->SetLocalScale(engine::Vector3::one);
        placed->SetLayerRecursively(LayerToApply);
        currentVisuals_ = placed->GetComponent<VehicleVisuals>();
        if (!currentVisuals_) {
            return;
        }
        if (showUpdate) {
            currentVisuals_->PlayVisualsUpdateEffects();
            engine::AnimationState* update = currentVisuals_->PlayVisualsUpdatedAnimation();
            if (playIdle) {
                PlayIdleAtEnd(update);
            }
            // Leaving here keeps the idle clip from replacing the update clip just started; it
            // follows from the end event instead.
            return;
        }
    }
    if (playIdle && currentVisuals_) {
        currentVisuals_->PlayIdleAnimation();
    }
}

void VehicleVisualsChanger::HandleObjectiveClaimed() {
    // Idle is declined here because the objective clip starts right after; it is queued behind
    // that clip below. With an unchanged index this call does nothing.
    HandleVisualIndex(progress_->GetVehicleVisualsIndex(), true, false);
    if (!currentVisuals_) {
        return;
    }
    engine::AnimationState* completed = currentVisuals_->PlayObjectiveCompletedAnimation();
    if (ShouldPlayIdleAnimation()) {
        PlayIdleAtEnd(completed);
    }
}

void VehicleVisualsChangerGarage::Describe(engine::Schema<VehicleVisualsChangerGarage>& s) {
    s.Base<VehicleVisualsChanger>();
}

void VehicleVisualsChangerGarage::Construct(IGarageProgressService& progress,
                                            IGarageObjectivesService& objectives,
                                            IConfigsService& configs, IAssets& assets,
                                            IZonesFacade& zones, ISceneService& scene) {
    // Must precede the base Construct, which places the model and applies the layer at once.
    LayerToApply = 16;
    VehicleVisualsChanger::Construct(progress, objectives, configs, assets, zones, scene);
}

}  // namespace game
