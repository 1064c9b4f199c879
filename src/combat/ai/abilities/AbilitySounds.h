#pragma once

#include "engine/audio/SoundEvent.h"
#include "engine/math/Vector3.h"

namespace engine {
class SoundEventLibrary;
class Transform;
}  // namespace engine

namespace game::AbilitySounds {

// Plays an ability's sound by its event name at a point; an unset sound, or no library,
// plays nothing.
void PlayAt(engine::SoundEventLibrary* sounds, const engine::SoundEvent& sound,
            const engine::Vector3& position);
// The same, following the transform.
void PlayOn(engine::SoundEventLibrary* sounds, const engine::SoundEvent& sound,
            engine::Transform& target);

}  // namespace game::AbilitySounds
