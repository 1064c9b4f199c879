/*
 * Hands an ability's sound to the sound library by event name, either at a fixed point or attached
 * to a transform, after checking that there is a library and a name.
 */
#include "combat/ai/abilities/AbilitySounds.h"

#include "engine/audio/SoundEventLibrary.h"

namespace game::AbilitySounds {

void PlayAt(engine::SoundEventLibrary* sounds, const engine::SoundEvent& sound,
            const engine::Vector3& position) {
    if (sounds != nullptr && !sound.name.empty()) {
        sounds->PlayAt(sound.name, position);
    }
}

void PlayOn(engine::SoundEventLibrary* sounds, const engine::SoundEvent& sound,
            engine::Transform& target) {
    if (sounds != nullptr && !sound.name.empty()) {
        sounds->PlayAttached(sound.name, target);
    }
}

}  // namespace game::AbilitySounds
