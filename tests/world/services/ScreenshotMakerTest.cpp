/*
 * Checks how the map picture's camera is placed and sized before the shot is taken. The maker gets
 * its area from the map's location bounds or, without those, from the resources in the world, and
 * then passes its camera to a screenshot double that remembers it. The tests read the result from
 * the camera's transform and orthographic size and from the bounds the maker keeps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/QuietMap.h"
#include "support/WorldFrames.h"
#include "ui/IScreenshotService.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/services/ScreenshotMaker.h"

namespace game {
namespace {

class CurrentLocation : public test_support::QuietMap {
public:
    engine::Bounds GetCurrentLocationBounds() const override { return location; }
    // Left at its default in some tests, which the maker treats as having no location bounds.
    engine::Bounds location;
};

class Shots : public IScreenshotService {
public:
    // The texture takes the requested size, so a test can read from it what the maker asked for.
    // The camera pointer stays null until a shot is taken.
    std::shared_ptr<engine::RenderTexture> TakeScreenshot(engine::Camera& camera, int width,
                                                          int height) override {
        shotWith = &camera;
        return std::make_shared<engine::RenderTexture>("Shot", width, height);
    }
    engine::Camera* shotWith = nullptr;
};

// The camp's camera looks straight down from height 60.
class ScreenshotMakerTest : public ::testing::Test {
protected:
    ScreenshotMakerTest() {
        engine::GameObject* object = world.CreateGameObject("ScreenShotMaker");
        engine::GameObject* view = world.CreateGameObject("Camera");
        view->transform()->SetParent(object->transform(), false);
        view->transform()->SetPosition({0.0F, 60.0F, 0.0F});
        camera = view->AddComponent<engine::Camera>();
        camera->orthographic = true;
        maker = object->AddComponent<ScreenshotMaker>();
        maker->camera = camera;
        maker->Construct(shots, map);
    }
    // The map and screenshot doubles are declared after the world and so are destroyed before it.
    // Clearing the objects here keeps the maker from outliving what it was given.
    ~ScreenshotMakerTest() override { test_support::DestroyAllObjects(world); }

    // The mesh hangs on a child of the resource and is centred on it, so a size of 2 reaches 1 to
    // each side of the given point.
    void PlaceResource(const engine::Vector3& at, const engine::Vector3& size) {
        engine::GameObject* object = world.CreateGameObject("Resource");
        object->transform()->SetPosition(at);
        object->AddComponent<ResourceBehaviour>();
        auto* renderer = world.CreateGameObject("Mesh")->AddComponent<engine::MeshRenderer>();
        renderer->transform()->SetParent(object->transform(), false);
        renderer->SetSharedMesh(std::make_shared<engine::Mesh>(engine::Mesh{"box", {{}, size}}));
    }

    engine::LogCapture log;  // resources placed without their GUIDs
    engine::World world;
    CurrentLocation map;
    Shots shots;
    engine::Camera* camera = nullptr;
    ScreenshotMaker* maker = nullptr;
};

TEST_F(ScreenshotMakerTest, TheCameraFramesTheLocationFromItsOwnHeight) {
    // Centre and full size. Half sides of 40 and 20 give an orthographic size of 40, and the
    // camera takes x and z from the centre but keeps its own height of 60 instead of the centre's
    // 3.
    map.location = engine::Bounds({10.0F, 3.0F, -20.0F}, {80.0F, 6.0F, 40.0F});
    const std::shared_ptr<engine::RenderTexture> picture = maker->TakeScreenshot();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 2624);
    EXPECT_EQ(picture->Height(), 2624);
    EXPECT_EQ(shots.shotWith, camera);
    EXPECT_EQ(camera->transform()->Position(), engine::Vector3(10.0F, 60.0F, -20.0F));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 40.0F) << "the larger half side";
    EXPECT_EQ(maker->GetMapBounds(), map.location);
    EXPECT_EQ(maker->GetCamera(), camera);
}

TEST_F(ScreenshotMakerTest, WithoutLocationBoundsItFramesEveryResourceAndTheOrigin) {
    PlaceResource({20.0F, 0.0F, 10.0F}, {2.0F, 2.0F, 2.0F});
    PlaceResource({30.0F, 0.0F, 40.0F}, {2.0F, 2.0F, 2.0F});
    maker->TakeScreenshot();
    // From (0, -1, 0) to (31, 1, 41), grown by 1 on every axis.
    const engine::Bounds framed = maker->GetMapBounds();
    // The growth of 1 is the total per axis, half on each side: 0 becomes -0.5 and 31 becomes
    // 31.5. The area is then 32 by 42, and half of the longer side gives the 21 below.
    EXPECT_EQ(framed.Min(), engine::Vector3(-0.5F, -1.5F, -0.5F));
    EXPECT_EQ(framed.Max(), engine::Vector3(31.5F, 1.5F, 41.5F));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 21.0F);
    EXPECT_FLOAT_EQ(camera->transform()->Position().y, 60.0F);

    // Reaches to x = -51, far outside the first area, so unchanged bounds mean that the second
    // picture did not measure again.
    PlaceResource({-50.0F, 0.0F, 0.0F}, {2.0F, 2.0F, 2.0F});
    maker->TakeScreenshot();
    EXPECT_EQ(maker->GetMapBounds(), framed) << "worked out once per maker";
}

TEST_F(ScreenshotMakerTest, WithoutCameraThereIsNoPictureAndItIsLogged) {
    // The maker's camera field is not cleared by the test, so the maker has to notice by itself
    // that the camera is gone.
    camera->gameObject()->Destroy();
    EXPECT_EQ(maker->TakeScreenshot(), nullptr);
    EXPECT_EQ(shots.shotWith, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no map picture"));
}

}  // namespace
}  // namespace game
