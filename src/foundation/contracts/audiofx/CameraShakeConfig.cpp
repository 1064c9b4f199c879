/*
 * Lists the fields of a camera shake for the schema and checks whether its numbers can be run.
 * Problem tests duration before vibration and returns the first reason, so a config with both
 * wrong reports the duration alone.
 */
#include "foundation/contracts/audiofx/CameraShakeConfig.h"

#include <cmath>

namespace game {

void CameraShakeConfig::Describe(engine::Schema<CameraShakeConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("ignoreGlobalCap", &CameraShakeConfig::ignoreGlobalCap);
    s.Field("strength", &CameraShakeConfig::strength);
    s.Field("duration", &CameraShakeConfig::duration);
    s.Field("vibration", &CameraShakeConfig::vibration);
    s.Field("frequencyCurve", &CameraShakeConfig::frequencyCurve);
    s.Field("shakerCurve", &CameraShakeConfig::shakerCurve);
    s.Field("strengthRandomizer", &CameraShakeConfig::strengthRandomizer);
    s.Field("powerBoostCurve", &CameraShakeConfig::powerBoostCurve);
}

std::string CameraShakeConfig::Problem() const {
    // The negated comparison also catches NaN, for which every ordering test is false: -0.5, 0 and
    // NaN all fail here, and isfinite then rejects infinity.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        return "its duration " + std::to_string(duration) + " is not above zero";
    }
    if (vibration < 1) {
        return "it has " + std::to_string(vibration) + " vibrations, fewer than one";
    }
    return {};
}

}  // namespace game
