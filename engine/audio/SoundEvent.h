#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

template <typename T>
class Schema;

// A named sound as data: the clip it plays, its own volume and pitch, whether it loops and the
// mixer group it outputs to. An event without a clip is empty: playing it does nothing.
struct SoundEvent {
    std::string name;
    AudioClip clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::string outputGroup;

    bool IsEmpty() const { return clip.name.empty() && clip.samples == 0; }

    static void Describe(Schema<SoundEvent>& s);
};

}  // namespace engine
