/*
 * Checks three drawing components through a test scene: an image that shows a texture and takes
 * raycasts, a binding that makes a camera draw into a render texture, and a mask that keeps its
 * numbers in range. The camera binding lasts as long as its object, so the test uses a block to
 * end it and then looks at the camera again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CameraRenderTarget.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

TEST(RawImage, ShowsItsTextureAndIsHitLikeAnyGraphic) {
    UiTestScene scene(400, 200);
    RectTransform& rect = scene.AddRect("map");
    rect.SetSizeDelta({100, 100});
    auto* image = rect.gameObject()->AddComponent<RawImage>();
    const auto texture = std::make_shared<Texture>(Texture{"map picture", 2624, 2624});
    image->SetTexture(texture);
    EXPECT_EQ(image->GetTexture(), texture);
    EXPECT_EQ(scene.Events().RaycastAll({200, 100}).size(), 1u);
    // The rect is 100 wide around x = 200 and so ends at 250, which leaves 260 outside.
    EXPECT_TRUE(scene.Events().RaycastAll({260, 100}).empty());
    image->raycastTarget = false;
    EXPECT_TRUE(scene.Events().RaycastAll({200, 100}).empty());
}

TEST(CameraRenderTarget, ACameraDrawsIntoItsTextureWhileBound) {
    UiTestScene scene(400, 200);
    auto* camera = scene.GetWorld().CreateGameObject("MapCamera")->AddComponent<Camera>();
    camera->orthographic = true;
    auto texture = std::make_shared<RenderTexture>("map", 2624, 2624);
    auto* image = scene.AddRect("map").gameObject()->AddComponent<RawImage>();
    {
        // While target lives, the camera measures itself by the texture, 2624 x 2624. Leaving the
        // block gives it back the 400 wide screen.
        CameraRenderTarget target(*camera, texture);
        EXPECT_TRUE(texture->IsCreated());
        EXPECT_EQ(camera->PixelWidth(), 2624);
        EXPECT_EQ(camera->PixelHeight(), 2624);
        EXPECT_TRUE(target.Render());
        EXPECT_EQ(target.RenderCount(), 1);
        image->SetRenderTexture(target.GetTexture());
    }
    EXPECT_EQ(camera->PixelWidth(), 400);
    // The image shares ownership of the texture, so it still has it after the binding has ended.
    EXPECT_EQ(image->GetRenderTexture(), texture);
    EXPECT_EQ(image->GetTexture(), nullptr);

    // Capture starts before the two failing bindings so that their errors are recorded.
    engine::LogCapture log;
    CameraRenderTarget orphan(*camera, texture);
    camera->gameObject()->Destroy();
    // The step lets the destruction take effect. The binding must then notice that its camera is
    // gone and refuse to render.
    scene.Step();
    EXPECT_FALSE(orphan.Bound());
    EXPECT_FALSE(orphan.Render());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no longer bound"));

    CameraRenderTarget none(*scene.GetWorld().CreateGameObject("Other")->AddComponent<Camera>(),
                            nullptr);
    EXPECT_FALSE(none.Bound());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no texture was given"));
}

TEST(SoftMask, KeepsAlphaAndSoftnessWithinRange) {
    UiTestScene scene;
    auto* mask = scene.AddRect("cutout").gameObject()->AddComponent<SoftMask>();
    struct Case {
        float alpha, min, max;
        float keptAlpha, keptMin, keptMax;
    };
    // Values are clamped to 0..1, so alpha -1 becomes 0 and 3 becomes 1. Softness given in reverse
    // is put in order: 0.8, 0.2 is kept as 0.2, 0.8.
    const Case cases[] = {
        {0.4f, 0.0f, 0.7f, 0.4f, 0.0f, 0.7f},
        {-1.0f, -0.5f, 2.0f, 0.0f, 0.0f, 1.0f},
        {3.0f, 0.8f, 0.2f, 1.0f, 0.2f, 0.8f},
    };
    for (const Case& c : cases) {
        mask->SetAlpha(c.alpha);
        mask->SetSoftness(c.min, c.max);
        EXPECT_FLOAT_EQ(mask->Alpha(), c.keptAlpha);
        EXPECT_FLOAT_EQ(mask->Softness().min, c.keptMin);
        EXPECT_FLOAT_EQ(mask->Softness().max, c.keptMax);
    }
}

}  // namespace
}  // namespace engine
