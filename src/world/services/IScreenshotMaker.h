#pragma once

#include <memory>

#include "engine/math/Bounds.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

// The top-down picture of the player's current location, for the map screen.
class IScreenshotMaker {
public:
    virtual ~IScreenshotMaker() = default;
    // A square texture; none without a camera.
    virtual std::shared_ptr<engine::RenderTexture> TakeScreenshot() = 0;
    virtual engine::Camera* GetCamera() = 0;
    // The box the last screenshot covered.
    virtual engine::Bounds GetMapBounds() const = 0;
};

}  // namespace game
