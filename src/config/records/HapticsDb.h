/*
 * Defines the preset numbers and an asset that picks one preset for light and one for medium
 * impacts, each starting at the preset of its own name.
 */
#pragma once

#include "engine/assets/NamedAsset.h"

namespace game {

// Preset kinds of the haptics platform.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

class HapticsDb : public engine::NamedAsset {
public:
    HapticPreset lightImpact = HapticPreset::LightImpact;
    HapticPreset mediumImpact = HapticPreset::MediumImpact;

    static void Describe(engine::Schema<HapticsDb>& s);
};

}  // namespace game
