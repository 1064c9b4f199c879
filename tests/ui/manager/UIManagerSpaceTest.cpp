#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "support/FakeGameCamera.h"
#include "tests/ui/manager/UIManagerFixture.h"

namespace game::testing {
namespace {

// A game camera at the origin looking along +z over the 1920 x 1080 test screen.
class UIManagerSpaceTest : public UIManagerFixture {
protected:
    void AddGameCamera() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("GameCamera");
        gameCamera = object->AddComponent<engine::Camera>();
        object->AddComponent<test_support::FakeGameCamera>()->camera = gameCamera;
    }

    // The world point the game camera shows at this screen pixel, `depth` in front of it.
    engine::Vector3 WorldAt(float x, float y, float depth = 10.0f) const {
        return gameCamera->ScreenToWorldPoint({x, y, depth});
    }
    engine::Vector3 UiAt(float x, float y) const {
        return uiCamera->ScreenToWorldPoint({x, y, 5.0f});
    }

    engine::Camera* gameCamera = nullptr;
};

static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.z, expected.z, 1e-2f);
}

TEST_F(UIManagerSpaceTest, ScreenPositionsAreKeptInsideTheMarginsLowerBoundFirst) {
    AddGameCamera();
    struct Case {
        float x, y;  // where the point shows, in pixels
        float clampedX, clampedY;
    };
    const Case cases[] = {
        {960.0f, 540.0f, 960.0f, 540.0f},     // inside the margins
        {960.0f, 100.0f, 960.0f, 380.0f},     // near the bottom edge
        {20.0f, 600.0f, 70.0f, 600.0f},       // near the left edge
        {1900.0f, 1000.0f, 1850.0f, 700.0f},  // top right: width - 70, height - 380
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        const UiSpacePosition result = manager->ConvertWorldToUISpace(WorldAt(c.x, c.y));
        ExpectNear(result.uiPosition, UiAt(c.x, c.y));
        ExpectNear(result.clampedUiPosition, UiAt(c.clampedX, c.clampedY));
        EXPECT_TRUE(result.onScreen);
    }
}

TEST_F(UIManagerSpaceTest, APointBehindTheCameraIsMirroredAndOffScreen) {
    AddGameCamera();
    const engine::Vector3 behind(2.0f, 1.0f, -10.0f);
    const engine::Vector3 screen = gameCamera->WorldToScreenPoint(behind);
    ASSERT_LT(screen.z, 0.0f);
    const UiSpacePosition result = manager->ConvertWorldToUISpace(behind);
    ExpectNear(result.uiPosition, UiAt(-screen.x, -screen.y));
    EXPECT_FALSE(result.onScreen);
}

TEST_F(UIManagerSpaceTest, WithoutAGameCameraTheResultIsZero) {
    const UiSpacePosition none = manager->ConvertWorldToUISpace({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(none.uiPosition, engine::Vector3::zero);
    EXPECT_EQ(none.clampedUiPosition, engine::Vector3::zero);
    EXPECT_FALSE(none.onScreen);

    AddGameCamera();
    gameCamera->gameObject()->GetComponent<test_support::FakeGameCamera>()->camera = nullptr;
    EXPECT_FALSE(manager->ConvertWorldToUISpace({1.0f, 2.0f, 3.0f}).onScreen);
}

// An overlay canvas has no camera: its world positions are the screen pixels themselves.
TEST_F(UIManagerSpaceTest, WithoutAUiCameraPositionsAreScreenPixels) {
    AddGameCamera();
    uiCamera->gameObject()->Destroy();
    const UiSpacePosition result = manager->ConvertWorldToUISpace(WorldAt(20.0f, 600.0f));
    ExpectNear(result.uiPosition, {20.0f, 600.0f, 0.0f});
    ExpectNear(result.clampedUiPosition, {70.0f, 600.0f, 0.0f});
    EXPECT_TRUE(result.onScreen);
    EXPECT_FALSE(manager->ConvertWorldToUISpace({2.0f, 1.0f, -10.0f}).onScreen);
}

}  // namespace
}  // namespace game::testing
