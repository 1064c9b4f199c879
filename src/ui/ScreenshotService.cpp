/*
 * Renders a camera into a temporary target and hands back a separate picture of the same size. A
 * width or height of zero or less gives null and a logged error before any texture is made.
 */
#include "ui/ScreenshotService.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CameraRenderTarget.h"

namespace game {

std::shared_ptr<engine::RenderTexture> ScreenshotService::TakeScreenshot(engine::Camera& camera,
                                                                         int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::log::Error("ScreenshotService: no screenshot of " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels");
        return nullptr;
    }
    auto target = std::make_shared<engine::RenderTexture>("ScreenshotTarget", width, height);
    {
        // The inner block ends the camera's binding before the target is released below.
        engine::CameraRenderTarget bound(camera, target);
        bound.Render();
    }
    auto picture = std::make_shared<engine::RenderTexture>("Screenshot", width, height);
    picture->Create();  // the read copy of the target's pixels
    target->Release();
    return picture;
}

}  // namespace game
