#include "config/records/FontConfig.h"

#include "engine/core/Log.h"

namespace game {

FontPresets FontConfig::GetFontPreset(const std::string& fontAsset) const {
    for (const FontPresets& preset : fonts) {
        if (preset.fontAsset == fontAsset) {
            return preset;
        }
    }
    engine::log::Error("Font preset for " + fontAsset + " not found");
    return {};
}

}  // namespace game
