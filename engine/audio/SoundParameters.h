#pragma once

#include <functional>

namespace engine {

// How one play of a sound event differs from the event's own settings.
struct SoundParameters {
    // Clock seconds before it starts.
    float startDelay = 0.0f;
    // Fixed when the play starts.
    float pitchSemitones = 0.0f;
    float pitchRatio = 1.0f;
    float volumeRatio = 1.0f;
    // Read every frame while the sound plays; none for a sound without intensity.
    std::function<float()> intensity;
};

}  // namespace engine
