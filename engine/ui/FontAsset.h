#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace engine {

// A font as texts refer to it; the material is used where the font has no glyph.
struct FontAsset {
    std::string name;
    std::shared_ptr<Material> fallbackMaterial;
};

}  // namespace engine
