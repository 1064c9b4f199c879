/*
 * Plays sounds at a repairable building in answer to two of its events, resources placed and
 * assembly completed. Awake subscribes to both on the building component of the same object, and
 * OnDestroy drops them together, since the handlers capture this.
 */
#include "audiofx/audio/RepairableSounds.h"

#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"

namespace game {

void RepairableSounds::Describe(engine::Schema<RepairableSounds>& s) {
    s.Field("completeAssembly", &RepairableSounds::completeAssembly);
    s.Field("overrideAssemblyCompleteSound", &RepairableSounds::overrideAssemblyCompleteSound);
}

void RepairableSounds::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &RepairableSounds::Construct);
}

void RepairableSounds::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void RepairableSounds::Awake() {
    auto* repairable = GetComponent<RepairableBuildingBehaviour>();
    if (repairable == nullptr) {
        return;
    }
    subscriptions_.Add(repairable->OnAssembleCompleted, [this] {
        // Checked here as well as in PlayHere, because the shared event table is read from the
        // service before PlayHere is reached.
        if (sounds_ != nullptr) {
            PlayHere(overrideAssemblyCompleteSound ? completeAssembly
                                                   : sounds_->Events().repairableCompleteAssembly);
        }
    });
    // The sound comes from the placed resource's own config, so each resource can have a different
    // one.
    subscriptions_.Add(repairable->OnResourcesPlaced,
                       [this](const ResourceBaseConfig& config) { PlayHere(config.countSoundSE); });
}

void RepairableSounds::OnDestroy() {
    subscriptions_.Clear();
}

void RepairableSounds::PlayHere(const SoundEventKey& sound) {
    if (sounds_ != nullptr) {
        sounds_->PlayAt(sound, transform()->Position());
    }
}

}  // namespace game
