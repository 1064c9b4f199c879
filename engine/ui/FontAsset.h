#pragma once

#include <memory>
#include <string>

#include "engine/ui/UiMaterial.h"

namespace engine {

// A font as texts refer to it; the material is used where the font has no glyph.
struct FontAsset {
    std::string name;
    std::shared_ptr<UiMaterial> fallbackMaterial;
};

}  // namespace engine
