#pragma once

#include "debug/IDiagnosisOverlay.h"
#include "foundation/binding/Placeholders.h"
#include "ui/IScreenshotService.h"

// The debug and diagnostics tools services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct DiagnosisOverlay final : ComponentPlaceholder<DiagnosisOverlay, Serves<IDiagnosisOverlay>> {
};

// Scene services.
// Renders the camera once into a render texture of the size asked; nothing is drawn headless.
struct ScreenshotService final : Placeholder<ScreenshotService, Serves<IScreenshotService>> {
    std::shared_ptr<engine::RenderTexture> TakeScreenshot(engine::Camera& camera, int width,
                                                          int height) override;
};

}  // namespace game::pending
