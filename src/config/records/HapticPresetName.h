#pragma once

#include <string_view>

#include "config/records/HapticsDb.h"

namespace game {

// The device's name for a preset ("mediumImpact"); a value outside the enum has none.
std::string_view HapticPresetName(HapticPreset preset);

}  // namespace game
