/*
 * Renders the given camera once into a new texture of the requested size, which is returned to the
 * caller as a shared pointer.
 */
#include "debug/PendingDebugServices.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/CameraRenderTarget.h"

namespace game::pending {

std::shared_ptr<engine::RenderTexture> ScreenshotService::TakeScreenshot(engine::Camera& camera,
                                                                         int width, int height) {
    auto texture = std::make_shared<engine::RenderTexture>("Screenshot", width, height);
    engine::CameraRenderTarget target(camera, texture);
    target.Render();
    return texture;
}

}  // namespace game::pending
