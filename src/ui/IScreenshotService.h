#pragma once

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

// Pictures of a scene camera, for screens that show a view of the world.
class IScreenshotService {
public:
    virtual ~IScreenshotService() = default;
    // One render of the camera into a new texture of the size asked.
    virtual std::shared_ptr<engine::RenderTexture> TakeScreenshot(engine::Camera& camera, int width,
                                                                  int height) = 0;
};

}  // namespace game
