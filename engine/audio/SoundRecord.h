#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

enum class SoundMode {
    Flat,         // a screen sound, without position
    AtPosition,   // at a fixed world position
    Attached,     // following a transform
    Music,        // one music at a time: it fades out the music playing before
    AtTransform,  // a stop of the sounds attached to a transform
    All,          // a stop of every sound
};

// One play or stop as it was asked for, with what it resolved to.
struct SoundRecord {
    enum class Action { Play, Stop };

    Action action = Action::Play;
    SoundMode mode = SoundMode::Flat;
    // The event played, or the music a new music faded out; empty for other stops.
    std::string key;
    // The sound started or faded out; 0 for other stops.
    int instance = 0;
    Vector3 position;
    float startDelay = 0.0f;
    float pitchSemitones = 0.0f;
    float pitchRatio = 1.0f;
    float volumeRatio = 1.0f;
    // What played: the event's pitch and volume with the parameters applied.
    float pitch = 1.0f;
    float volume = 1.0f;
    float fadeOut = 0.0f;
    double clockTime = 0.0;
};

}  // namespace engine
