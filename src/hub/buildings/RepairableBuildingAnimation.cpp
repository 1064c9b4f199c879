/*
 * Drives a building's clips, particle effects and extra objects from the events of its
 * RepairableBuildingBehaviour. Construct subscribes, OnInitialized picks the broken or the idle
 * look from the loaded state, and OnAssembled plays the repair sequence that ends in StartIdling.
 * Idling is final: it drops the subscriptions.
 */
#include "hub/buildings/RepairableBuildingAnimation.h"

#include "engine/di/Instantiator.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/BuildingClips.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"

namespace game {

void RepairableBuildingAnimation::Describe(engine::Schema<RepairableBuildingAnimation>& s) {
    s.Field("repairableBuilding", &RepairableBuildingAnimation::repairableBuilding);
    s.Field("animationPlayer", &RepairableBuildingAnimation::animationPlayer);
    s.Field("fixedAnimation", &RepairableBuildingAnimation::fixedAnimation);
    s.Field("idleAnimation", &RepairableBuildingAnimation::idleAnimation);
    s.Field("brokenAnimation", &RepairableBuildingAnimation::brokenAnimation);
    s.Field("assembledEffect", &RepairableBuildingAnimation::assembledEffect);
    s.Field("workingEffect", &RepairableBuildingAnimation::workingEffect);
    s.Field("activateWhenAssembled", &RepairableBuildingAnimation::activateWhenAssembled);
}

void RepairableBuildingAnimation::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RepairableBuildingAnimation::Construct);
}

void RepairableBuildingAnimation::Construct(ISceneService& sceneService) {
    // Clearing first keeps a repeated injection from subscribing twice.
    listeners_.Clear();
    RepairableBuildingBehaviour* building = repairableBuilding.Get();
    if (building == nullptr) {
        return;
    }
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    listeners_.Add(building->OnInitialized, [this] { OnInitialized(); });
    listeners_.Add(building->OnAssembleCompleted, [this] { OnAssembled(); });
}

void RepairableBuildingAnimation::OnInitialized() {
    const RepairableBuildingBehaviour* building = repairableBuilding.Get();
    // A building already repaired when the scene loads goes straight to idling, without the
    // assembled effect or the fixed clip.
    if (building != nullptr && building->Assembled()) {
        SetObjectsActive(activateWhenAssembled, true);
        StartIdling();
        return;
    }
    SetObjectsActive(activateWhenAssembled, false);
    PlayBuildingClip(animationPlayer.Get(), brokenAnimation);
}

void RepairableBuildingAnimation::OnAssembled() {
    if (engine::ParticleSystem* effect = assembledEffect.Get()) {
        effect->Play();
    }
    SetObjectsActive(activateWhenAssembled, true);
    // The continuation may run after this component is gone, so it holds a Ref and checks it
    // rather than capturing this.
    engine::Ref<RepairableBuildingAnimation> self(this);
    PlayBuildingClip(animationPlayer.Get(), fixedAnimation, [self] {
        if (RepairableBuildingAnimation* alive = self.Get()) {
            alive->StartIdling();
        }
    });
}

void RepairableBuildingAnimation::StartIdling() {
    idling_ = true;
    if (engine::ParticleSystem* effect = workingEffect.Get()) {
        effect->Play();
    }
    PlayBuildingClip(animationPlayer.Get(), idleAnimation);
    // Clearing the bag ends the scene change subscription as well as the building's two. It comes
    // last because this method can itself be running inside one of those handlers.
    listeners_.Clear();
}

}  // namespace game
