/*
 * Reacts to a repairable building being assembled by setting a flag in the expeditions save record
 * and moving the bridge's animation on to idle. A building that reports itself already assembled
 * on initialization goes straight to idle. An assembly that completes now first plays the effect
 * and the fixed clip, and idle follows from the clip's end callback or, without a clip, from a
 * countdown in Update. The flag is saved only if Construct has run before these events arrive.
 */
#include "hub/buildings/BridgeActionOnAssemble.h"

#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/buildings/BuildingClips.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

void BridgeActionOnAssemble::Describe(engine::Schema<BridgeActionOnAssemble>& s) {
    s.Field("assembledEffect", &BridgeActionOnAssemble::assembledEffect);
    s.Field("repairableBuilding", &BridgeActionOnAssemble::repairableBuilding);
    s.Field("animationPlayer", &BridgeActionOnAssemble::animationPlayer);
    s.Field("fixedAnimation", &BridgeActionOnAssemble::fixedAnimation);
    s.Field("idleAnimation", &BridgeActionOnAssemble::idleAnimation);
}

void BridgeActionOnAssemble::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BridgeActionOnAssemble::Construct);
}

void BridgeActionOnAssemble::Construct(ISaveDataService& saveDataService) {
    saveDataService_ = &saveDataService;
}

void BridgeActionOnAssemble::OnEnable() {
    // Clearing first keeps a repeated OnEnable from subscribing twice.
    listeners_.Clear();
    RepairableBuildingBehaviour* building = repairableBuilding.Get();
    if (building == nullptr) {
        return;
    }
    listeners_.Add(building->OnInitialized, [this] {
        const RepairableBuildingBehaviour* bridge = repairableBuilding.Get();
        if (bridge != nullptr && bridge->Assembled()) {
            MarkClaimed();
            PlayIdle();
        }
    });
    listeners_.Add(building->OnAssembleCompleted, [this] { OnAssembled(); });
}

void BridgeActionOnAssemble::MarkClaimed() {
    if (saveDataService_ == nullptr) {
        return;
    }
    auto record = saveDataService_->LoadData<ExpeditionsSaveData>();
    // Only the first claim writes; later loads of an assembled bridge find the flag set and skip
    // the save.
    if (!record->expeditionsBridgeClaimed) {
        record->expeditionsBridgeClaimed = true;
        saveDataService_->SaveData(record);
    }
}

void BridgeActionOnAssemble::OnAssembled() {
    MarkClaimed();
    if (engine::ParticleSystem* effect = assembledEffect.Get()) {
        effect->Play();
    }
    if (animationPlayer && !fixedAnimation.clip.Empty()) {
        // The clip may end after this component is gone, so the callback holds a Ref and asks it
        // again instead of capturing this.
        engine::Ref<BridgeActionOnAssemble> self(this);
        PlayBuildingClip(animationPlayer.Get(), fixedAnimation, [self] {
            if (BridgeActionOnAssemble* alive = self.Get()) {
                alive->PlayIdle();
            }
        });
        return;
    }
    idleIn_ = ANIMATION_FINISH_DELAY;
}

void BridgeActionOnAssemble::Update() {
    if (!idleIn_) {
        return;
    }
    *idleIn_ -= engine::Time::DeltaTime();
    // With frames of 0.2 s the delay runs 0.5, 0.3, 0.1, -0.1, so idle starts on the third frame;
    // the reset makes it start once.
    if (*idleIn_ <= 0.0F) {
        idleIn_.reset();
        PlayIdle();
    }
}

void BridgeActionOnAssemble::PlayIdle() {
    PlayBuildingClip(animationPlayer.Get(), idleAnimation);
}

}  // namespace game
