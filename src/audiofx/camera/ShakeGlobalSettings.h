#pragma once

#include "config/records/ResourcesGlobalSetting.h"
#include "engine/schema/Schema.h"

namespace game {

// The largest summed shake offset new capped shakes may add to, for the whole run.
struct ShakeGlobalSettings : ResourcesGlobalSetting<ShakeGlobalSettings> {
    float maximumShakeMagnitude = 5.0f;

    static void Describe(engine::Schema<ShakeGlobalSettings>& s) {
        s.Field("maximumShakeMagnitude", &ShakeGlobalSettings::maximumShakeMagnitude);
    }

    static float MaximumShakeMagnitude() { return Active().maximumShakeMagnitude; }
};

}  // namespace game
