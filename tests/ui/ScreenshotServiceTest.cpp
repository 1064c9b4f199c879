/*
 * Checks that a camera can be drawn into a picture of a given size and is handed back unchanged in
 * size, and that a size without pixels gives null and a logged error.
 */
#include "ui/ScreenshotService.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {
namespace {

class ScreenshotServiceTest : public ::testing::Test {
protected:
    ScreenshotServiceTest() {
        // Runs after the member initialisers, so the null given to camera below does not overwrite
        // the result.
        camera = world.CreateGameObject("MapCamera")->AddComponent<engine::Camera>();
    }

    engine::LogCapture log;
    engine::World world;
    engine::Camera* camera = nullptr;
    ScreenshotService service;
};

// The map's picture is 2624 pixels square; afterwards the camera draws the screen again.
TEST_F(ScreenshotServiceTest, TheMapsPictureHasTheSizeAskedAndTheCameraGoesBackToTheScreen) {
    // Noted before the shot, to show afterwards that the camera has not kept the size of the
    // picture.
    const int screenWidth = camera->PixelWidth();
    const int screenHeight = camera->PixelHeight();

    const auto picture = service.TakeScreenshot(*camera, 2624, 2624);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 2624);
    EXPECT_EQ(picture->Height(), 2624);
    EXPECT_TRUE(picture->IsCreated());
    EXPECT_EQ(picture->ReleaseCount(), 0) << "the caller's picture stays";
    EXPECT_EQ(camera->PixelWidth(), screenWidth);
    EXPECT_EQ(camera->PixelHeight(), screenHeight);
}

TEST_F(ScreenshotServiceTest, ASizeWithoutPixelsGivesNoPicture) {
    struct Case {
        int width;
        int height;
    };
    // A zero width, a negative height and both zero: one bad side is enough to refuse the shot.
    for (const Case c : {Case{0, 2624}, Case{2624, -1}, Case{0, 0}}) {
        // Without the clear, the error of an earlier case would satisfy the check of a later one.
        log.Clear();
        EXPECT_EQ(service.TakeScreenshot(*camera, c.width, c.height), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ScreenshotService"));
    }
}

}  // namespace
}  // namespace game
