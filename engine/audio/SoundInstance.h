#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/SoundRecord.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

// A sound event being played.
struct SoundInstance {
    int id = 0;
    std::string key;
    SoundMode mode = SoundMode::Flat;
    Vector3 position;
    Ref<Transform> attached;
    std::string outputGroup;
    // Audio-clock times; no end for a looping sound.
    double startTime = 0.0;
    std::optional<double> endTime;
    float pitch = 1.0f;
    float volume = 1.0f;
    // 1 until a stop fades it out towards 0 at fadeRate per second.
    float fade = 1.0f;
    float fadeRate = 0.0f;
    float intensity = 0.0f;
    std::function<float()> intensitySource;
    bool intensityReported = false;

    float AudibleVolume() const { return volume * fade; }
    bool IsFadingOut() const { return fadeRate > 0.0f; }
};

}  // namespace engine
