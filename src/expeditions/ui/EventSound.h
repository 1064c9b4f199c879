#pragma once

#include "foundation/contracts/audiofx/Events.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

// Plays the 2D sound the events name in that field; an unnamed one stays silent.
inline void PlayEventSound(ISounds* sounds, SoundEventKey Events::*sound) {
    if (sounds == nullptr || sound == nullptr) {
        return;
    }
    const SoundEventKey& key = sounds->Events().*sound;
    if (!key.empty()) {
        sounds->Play2D(key);
    }
}

}  // namespace game
