/*
 * Drives a converter machine's clips and objects from two events of its building. While enabled it
 * listens for initialization, which picks the resting look by whether the building is already
 * assembled, and for the completed assembly, which plays the one-time transition and then hands
 * over to the working clip. Both paths lead an assembled machine to the same state: objects active
 * and the working clip playing.
 */
#include "hub/buildings/RepairableResourceConverterAnimation.h"

#include "hub/buildings/BuildingClips.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"

namespace game {

void RepairableResourceConverterAnimation::Describe(
    engine::Schema<RepairableResourceConverterAnimation>& s) {
    s.Field("repairableBuilding", &RepairableResourceConverterAnimation::repairableBuilding);
    s.Field("animationPlayer", &RepairableResourceConverterAnimation::animationPlayer);
    s.Field("brokenAnimation", &RepairableResourceConverterAnimation::brokenAnimation);
    s.Field("fixedAnimation", &RepairableResourceConverterAnimation::fixedAnimation);
    s.Field("workingAnimation", &RepairableResourceConverterAnimation::workingAnimation);
    s.Field("assembledEffect", &RepairableResourceConverterAnimation::assembledEffect);
    s.Field("activateWhenAssembled", &RepairableResourceConverterAnimation::activateWhenAssembled);
}

void RepairableResourceConverterAnimation::OnEnable() {
    // Starting from an empty bag keeps one subscription per event, so one assembly does not play
    // the effect twice.
    listeners_.Clear();
    if (RepairableBuildingBehaviour* building = repairableBuilding.Get()) {
        listeners_.Add(building->OnInitialized, [this] { OnInitialized(); });
        listeners_.Add(building->OnAssembleCompleted, [this] { OnAssembled(); });
    }
}

void RepairableResourceConverterAnimation::OnInitialized() {
    const RepairableBuildingBehaviour* building = repairableBuilding.Get();
    // A missing building reference counts as not assembled.
    const bool assembled = building != nullptr && building->Assembled();
    SetObjectsActive(activateWhenAssembled, assembled);
    PlayBuildingClip(animationPlayer.Get(), assembled ? workingAnimation : brokenAnimation);
}

void RepairableResourceConverterAnimation::OnAssembled() {
    if (engine::ParticleSystem* effect = assembledEffect.Get()) {
        effect->Play();
    }
    SetObjectsActive(activateWhenAssembled, true);
    // The callback runs later, after the fixed clip, and is not held in the listeners that
    // OnDisable clears. It therefore keeps a reference it can check instead of a raw this that may
    // be gone by then.
    engine::Ref<RepairableResourceConverterAnimation> self(this);
    PlayBuildingClip(animationPlayer.Get(), fixedAnimation, [self] {
        if (RepairableResourceConverterAnimation* alive = self.Get()) {
            PlayBuildingClip(alive->animationPlayer.Get(), alive->workingAnimation);
        }
    });
}

}  // namespace game
