#pragma once

#include <vector>

namespace engine {
class Renderer;
}

namespace game {

// The short white flash of an upgraded item's renderers on the item previews.
class IRendererFlash {
public:
    virtual ~IRendererFlash() = default;
    // Null entries are skipped.
    virtual void Flash(const std::vector<engine::Renderer*>& renderers) = 0;
};

}  // namespace game
