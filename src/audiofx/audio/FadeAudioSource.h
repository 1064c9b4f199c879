#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tasks/Routine.h"

namespace game {

// Moves a source's volume to a target over scaled game time, as a routine a caller runs. A
// duration of 0 or less (or not a number) lands at once; a source destroyed meanwhile ends it.
class FadeAudioSource {
public:
    static engine::Routine StartFade(engine::AudioSource& audioSource, float duration,
                                     float targetVolume);
};

}  // namespace game
