#pragma once

#include <string>
#include <vector>

#include "engine/assets/NamedAsset.h"

namespace game {

// A text font and the material that draws it over other content, both by asset address.
struct FontPresets {
    std::string fontAsset;
    std::string overlayMaterial;

    static void Describe(engine::Schema<FontPresets>& s);
};

class FontConfig : public engine::NamedAsset {
public:
    std::vector<FontPresets> fonts;

    // The first preset of that font; an empty one (logged) when there is none.
    FontPresets GetFontPreset(const std::string& fontAsset) const;

    static void Describe(engine::Schema<FontConfig>& s);
};

}  // namespace game
