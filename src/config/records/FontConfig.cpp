/*
 * Finds the overlay material preset for a font address and describes how the presets are read.
 */
#include "config/records/FontConfig.h"

#include "engine/core/Log.h"

namespace game {

// Scans in list order, so the first of two entries for one font wins. The result is a copy,
// independent of the config's list.
FontPresets FontConfig::GetFontPreset(const std::string& fontAsset) const {
    for (const FontPresets& preset : fonts) {
        if (preset.fontAsset == fontAsset) {
            return preset;
        }
    }
    engine::log::Error("Font preset for " + fontAsset + " not found");
    return {};
}

void FontPresets::Describe(engine::Schema<FontPresets>& s) {
    s.Field("fontAsset", &FontPresets::fontAsset);
    s.Field("overlayMaterial", &FontPresets::overlayMaterial);
    s.ValueRecord();
}

void FontConfig::Describe(engine::Schema<FontConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("fonts", &FontConfig::fonts);
}

}  // namespace game
