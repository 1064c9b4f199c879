/*
 * Maps each preset to a fixed string by a switch. The views point at string literals, so they stay
 * valid for the whole run and callers need not copy them.
 */
#include "config/records/HapticPresetName.h"

namespace game {

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "selection";
        case HapticPreset::Success:
            return "success";
        case HapticPreset::Warning:
            return "warning";
        case HapticPreset::Failure:
            return "failure";
        case HapticPreset::LightImpact:
            return "lightImpact";
        case HapticPreset::MediumImpact:
            return "mediumImpact";
        case HapticPreset::HeavyImpact:
            return "heavyImpact";
    }
    // Reached by a number cast to the enum without an enumerator; the view is empty and its data()
    // is null.
    return {};
}

}  // namespace game
