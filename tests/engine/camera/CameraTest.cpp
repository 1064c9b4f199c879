/*
 * Checks a camera's projections, visibility test and lookup against values worked out by hand. The
 * fixture sets a 200 by 100 screen and a 90 degree view, which gives an aspect of 2 and round
 * numbers. Screen is global state shared by the tests, so it is reset on both sides of each one.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        Screen::ResetForTests();
        Screen::SetSize(200, 100);
        camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;
    }
    ~CameraTest() override { Screen::ResetForTests(); }

    World world;
    Camera* camera;
};

// Compares with a tolerance, because the projections go through trigonometry and division and
// seldom land on the exact decimal.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, PerspectiveProjectionRoundTripsAndMirrorsBehind) {
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // 90 degrees vertical, aspect 2: at depth 10 the view spans x in [-20, 20], y in [-10, 10].
    const Case cases[] = {
        {{0, 0, 10}, {100, 50, 10}},   {{10, 0, 10}, {150, 50, 10}},
        {{-20, 10, 10}, {0, 100, 10}}, {{5, -5, 20}, {112.5f, 37.5f, 20}},
        {{5, 0, -10}, {75, 50, -10}},  // behind: mirrored x, negative depth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world.x);
        // At depth 20 the view reaches 40 sideways and 20 up, so (5, -5, 20) lands at 100 + 5/40 *
        // 100 = 112.5 and 50 - 5/20 * 50 = 37.5. Behind the camera the depth is -10, which flips
        // the sign: 100 - 5/20 * 100 = 75.
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        // The way back works because the screen point carries its depth in z; x and y alone would
        // describe only a ray.
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, MovedCameraAndOrthographicView) {
    camera->transform()->SetPosition({0, 0, -10});
    camera->transform()->SetEulerAngles({0, 90, 0});  // looks along +x
    ExpectNear(camera->WorldToScreenPoint({10, 0, -10}), {100, 50, 10});
    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(ray.Direction(), {1, 0, 0});
    // The ray starts 0.3 ahead of the camera, and ahead is now +x.
    ExpectNear(ray.Origin(), {0.3f, 0, -10});  // on the near plane

    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    // Half extents 10 x 5; the camera's right is world -z.
    ExpectNear(camera->WorldToViewportPoint({3, 5, -20}), {1.0f, 1.0f, 3.0f});
    // Pixel (0, 0) is the bottom left corner. From the camera at (0, 0, -10), two units ahead
    // gives x = 2, the lower edge gives y = -5, and ten to the left is +z, giving z = 0.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 2}), {2, -5, 0});
}

TEST_F(CameraTest, FrustumTestOfBoxes) {
    // Brings the far plane in front of the box at depth 150.
    camera->farClipPlane = 100.0f;
    struct Case {
        Vector3 center;
        Vector3 size;
        bool visible;
    };
    // The straddling box spans x from 19 to 23 with its centre outside the edge at 20, so testing
    // centres alone would miss it. The smallest box ends at depth 0.15, short of the near plane at
    // 0.3.
    const Case cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},
        {{0, 0, -10}, {1, 1, 1}, false},            // behind
        {{0, 0, 150}, {1, 1, 1}, false},            // beyond the far plane
        {{30, 0, 10}, {1, 1, 1}, false},            // right of the view (edge at x = 20)
        {{21, 0, 10}, {4, 1, 1}, true},             // straddles the right edge
        {{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},  // before the near plane
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.center.x + c.center.z);
        EXPECT_EQ(camera->IsVisible(Bounds(c.center, c.size)), c.visible);
    }
}

// A camera that has already projected a point must answer, after any change, exactly as one
// that never projected before.
TEST_F(CameraTest, AProjectionAfterAChangeMatchesAFreshCameraExactly) {
    struct Case {
        const char* change;
        void (*apply)(Camera& camera, Transform& rig);
    };
    // Each change sets absolute values, so applying it twice is the same as once.
    const Case cases[] = {
        {"moved",
         [](Camera& c, Transform&) {
             c.transform()->SetPosition({2, -1, -6});
         }},
        {"turned",
         [](Camera& c, Transform&) {
             c.transform()->SetEulerAngles({10, 25, 5});
         }},
        {"parent moved",
         [](Camera&, Transform& rig) {
             rig.SetPosition({-3, 4, 1});
         }},
        {"parent turned",
         [](Camera&, Transform& rig) {
             rig.SetEulerAngles({0, -30, 0});
         }},
        {"field of view", [](Camera& c, Transform&) { c.fieldOfView = 35.0f; }},
        {"orthographic", [](Camera& c, Transform&) { c.orthographic = true; }},
        {"screen resized", [](Camera&, Transform&) { Screen::SetSize(300, 100); }},
        {"target size", [](Camera& c, Transform&) { c.SetTargetSize(50, 80); }},
    };
    const Vector3 point{3.5f, -1.25f, 12.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The resize case changes the global screen, so the size is put back before each case;
        // otherwise later cases would start from 300 by 100.
        Screen::SetSize(200, 100);
        World caseWorld;
        Transform* rig = caseWorld.CreateGameObject("Rig")->transform();
        rig->SetPosition({1, 2, 3});
        // Both cameras are built by the same steps under the same rig. Passing false keeps the
        // local values on parenting, and the local position is then set outright.
        const auto makeCamera = [&] {
            Camera* made = caseWorld.CreateGameObject("Camera")->AddComponent<Camera>();
            made->transform()->SetParent(rig, false);
            made->transform()->SetLocalPosition({0, 1, -4});
            made->fieldOfView = 70.0f;
            made->orthographicSize = 3.0f;
            return made;
        };
        Camera* used = makeCamera();
        // Projecting once before the change gives the camera a chance to keep results that the
        // change must then make invalid.
        const Vector3 before = used->WorldToViewportPoint(point);
        c.apply(*used, *rig);
        // Made after the change and not asked to project until it is fully applied, so its answer
        // cannot be a stale one.
        Camera* fresh = makeCamera();
        c.apply(*fresh, *rig);
        const Vector3 expected = fresh->WorldToViewportPoint(point);
        const Vector3 actual = used->WorldToViewportPoint(point);
        // The change must really move the point on screen. If it did not, an outdated answer would
        // equal the expected one and the case would prove nothing.
        EXPECT_FALSE(expected.x == before.x && expected.y == before.y && expected.z == before.z);
        // Exact equality is intended: both cameras hold the same values, so even the last bit
        // should agree.
        EXPECT_EQ(actual.x, expected.x);
        EXPECT_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.z, expected.z);
    }
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCamera) {
    // The camera exists and is enabled but has no tag yet, so it does not count as the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
    camera->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(Camera::FirstActive(world), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::FirstActive(world), nullptr);
    // A target size takes the place of the screen's, so the width is 64 and no longer 200, and the
    // aspect is 64 / 32. This holds even while the camera is disabled.
    camera->SetTargetSize(64, 32);
    EXPECT_EQ(camera->PixelWidth(), 64);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
}

}  // namespace
}  // namespace engine
