/*
 * Records each play, as felt only when the switch is on and the preset is named.
 */
#include "engine/device/Haptics.h"

#include "engine/core/Log.h"

namespace engine {

void RecordingHaptics::Play(std::string_view preset) {
    if (preset.empty()) {
        log::Error("Haptics: a play without a preset name is not felt");
    }
    plays_.Add({std::string(preset), enabled_ && !preset.empty()});
}

}  // namespace engine
