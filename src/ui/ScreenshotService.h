#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "ui/IScreenshotService.h"

namespace game {

// Renders a camera once into a render target of the size asked and reads it into a new picture;
// the render target is released after the read and the camera given back to the screen.
class ScreenshotService final : public IScreenshotService {
public:
    using Contracts = engine::Contracts<IScreenshotService>;

    // None, logged, for a size without pixels.
    std::shared_ptr<engine::RenderTexture> TakeScreenshot(engine::Camera& camera, int width,
                                                          int height) override;
};

}  // namespace game
