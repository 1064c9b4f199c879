/*
 * Drives a character controller against simple boxes and checks where it ends up, what its
 * collision flags say and whether it is grounded. Move takes a displacement, while SimpleMove
 * takes a speed and depends on the frame time, so calls to SimpleMove are preceded by
 * Time::BeginFrame. The expected positions come from the capsule's radius of 0.5 and its skin of
 * 0.05: it may rest up to one skin width short of a surface but must not pass into it.
 */
#include <cmath>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"

namespace engine::test {
namespace {

// Flat ground with its top at y = 0 and an upright controller (radius 0.5, height 2, its feet
// at its object's origin) standing on it at x = z = 0.
struct PlayerScene : PhysicsScene {
    // The object starts one skin width above the ground, the height at which the controller comes
    // to rest, so a test begins without a fall or an overlap. The centre at y = 1 puts the feet of
    // the capsule of height 2 at the object's origin.
    PlayerScene() {
        Box("ground", {0, -0.5f, 0}, {40, 1, 40});
        GameObject* player = Place("player", {0, kSkin, 0});
        controller = player->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});
        controller->SetSkinWidth(kSkin);
        controller->SetStepOffset(0.3f);
    }

    Vector3 Feet() const { return controller->transform()->Position(); }

    // One frame of the given delta time, then a SimpleMove.
    bool SimpleMoveFrame(const Vector3& velocity) {
        Time::BeginFrame(kFixedStep);
        return controller->SimpleMove(velocity);
    }

    // The small downward part presses the controller to the ground in each frame, so that it stays
    // grounded while it walks.
    void Walk(const Vector3& perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            controller->Move(perFrame + Vector3(0, -0.01f, 0));
        }
    }

    static constexpr float kSkin = 0.05f;
    CharacterController* controller = nullptr;
};

// Frame time is global state that SimpleMoveFrame changes, so it is reset both before and after
// each test to keep one from affecting the next.
class CharacterControllerTest : public ::testing::Test, public PlayerScene {
protected:
    CharacterControllerTest() { Time::ResetForTests(); }
    ~CharacterControllerTest() override { Time::ResetForTests(); }
};

TEST_F(CharacterControllerTest, SlidesAlongAWallHitAtAnAngleWithoutPenetratingOrDrifting) {
    Box("wall", {2, 1, 0}, {1, 2, 40});  // face at x = 1.5
    for (int i = 0; i < 50; ++i) {
        controller->Move({0.1f, -0.01f, 0.1f});
        const float x = Feet().x;
        ASSERT_LE(x, 1.0f + 1e-4f) << "frame " << i;  // the capsule's side at the face
        // At 0.1 per frame the controller needs about ten frames to cover the 0.95 to the wall's
        // skin. From then on it has to stay between 0.95 and 1.0 and keep reporting a side
        // contact.
        if (i > 10) {
            ASSERT_GE(x, 1.0f - kSkin - 1e-4f) << "frame " << i;
            ASSERT_TRUE((controller->Flags() & kCollidedSides) != 0) << "frame " << i;
        }
    }
    // 50 frames of 0.1 along the wall give the full 5.0: the blocked x part takes nothing from the
    // slide.
    EXPECT_NEAR(Feet().z, 5.0f, 1e-3f);
    EXPECT_NEAR(Feet().y, kSkin, 1e-3f);
    EXPECT_TRUE(controller->IsGrounded());
}

TEST_F(CharacterControllerTest, ClimbsAStepLowerThanItsStepOffsetAndNotAHigherOne) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (const Case& c : {Case{0.2f, true}, Case{0.25f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.stepHeight);
        // Each case gets a scene of its own, so a step from an earlier case is not in the way.
        PlayerScene scene;
        scene.Box("step", {3, c.stepHeight / 2, 0}, {2, c.stepHeight, 4});  // face at x = 2
        scene.controller->Move({0, -0.01f, 0});
        scene.Walk({0.1f, 0, 0}, 40);
        if (c.climbs) {
            EXPECT_NEAR(scene.Feet().y, c.stepHeight + kSkin, 1e-3f);
            // 40 frames of 0.1 reach x = 4 in full, so climbing costs no forward distance. A step
            // that is too high stops the centre at its face less the radius, 2 - 0.5 = 1.5, or up
            // to one skin width before it.
            EXPECT_NEAR(scene.Feet().x, 4.0f, 1e-3f);
        } else {
            EXPECT_NEAR(scene.Feet().y, kSkin, 1e-3f);
            EXPECT_LE(scene.Feet().x, 1.5f + 1e-4f);
            EXPECT_GE(scene.Feet().x, 1.5f - kSkin - 1e-4f);
        }
        EXPECT_TRUE(scene.controller->IsGrounded());
    }
}

TEST_F(CharacterControllerTest, StandsStillOnASlope) {
    GameObject* ramp = Place("ramp", {0, 3, 20});
    ramp->transform()->SetEulerAngles({-30, 0, 0});
    ramp->AddComponent<BoxCollider>()->SetSize({6, 1, 6});
    controller->transform()->SetPosition({0, 6, 20});
    // Lets the controller drop from y = 6 onto the ramp and settle before its resting place is
    // recorded.
    for (int i = 0; i < 100; ++i) {
        SimpleMoveFrame(Vector3::zero);
    }
    ASSERT_TRUE(controller->IsGrounded());
    const Vector3 rested = Feet();
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(SimpleMoveFrame(Vector3::zero));
    }
    EXPECT_NEAR(Vector3::Distance(Feet(), rested), 0.0f, 1e-4f);
    // Rules out a controller that slid off and came to rest on the flat ground at y = 0.
    EXPECT_GT(rested.y, 3.0f);
}

TEST_F(CharacterControllerTest, SimpleMoveCoversItsSpeedInASecondOnFlatGround) {
    // A first move without speed establishes ground contact, so the measured run starts grounded.
    SimpleMoveFrame(Vector3::zero);
    ASSERT_TRUE(controller->IsGrounded());
    const Vector3 start = Feet();
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(SimpleMoveFrame({5, 3, 0}));  // y is ignored
    }
    EXPECT_NEAR(Feet().x - start.x, 5.0f, 1e-3f);
    EXPECT_NEAR(Feet().y, start.y, 1e-4f);
    EXPECT_NEAR(controller->Velocity().x, 5.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, SimpleMoveOffALedgeFallsUnderGravityUntilGrounded) {
    // Uses a separate scene because the fixture's ground, with its top at y = 0, would catch the
    // fall.
    PhysicsScene cliff;
    cliff.Box("ledge", {-5, -0.5f, 0}, {10, 1, 10});  // ends at x = 0
    cliff.Box("floor", {10, -3.5f, 0}, {20, 1, 10});  // top at y = -3
    GameObject* player = cliff.Place("player", {-1, kSkin, 0});
    auto* walker = player->AddComponent<CharacterController>();
    walker->SetCenter({0, 1, 0});
    walker->SetSkinWidth(kSkin);

    std::vector<float> fallHeights;
    bool left = false;
    for (int frame = 0; frame < 200; ++frame) {
        Time::BeginFrame(kFixedStep);
        const bool grounded = walker->SimpleMove({5, 0, 0});
        // Stays true once the ledge is left, so the grounded frames on the ledge do not end the
        // loop but the first grounded frame on the floor does.
        left = left || !grounded;
        if (left && !grounded) {
            fallHeights.push_back(player->transform()->Position().y);
        }
        if (left && grounded) {
            break;
        }
    }
    ASSERT_TRUE(walker->IsGrounded());
    EXPECT_NEAR(player->transform()->Position().y, -3.0f + kSkin, 1e-3f);
    ASSERT_GT(fallHeights.size(), 10u);
    // Each frame falls further than the one before: gravity accelerates the fall, at
    // 9.81 * dt * dt more per frame.
    for (std::size_t i = 2; i < fallHeights.size(); ++i) {
        // The difference between two successive drops needs three heights, hence the start at
        // index 2.
        const float drop = fallHeights[i - 1] - fallHeights[i];
        const float before = fallHeights[i - 2] - fallHeights[i - 1];
        EXPECT_NEAR(drop - before, 9.81f * kFixedStep * kFixedStep, 1e-4f) << "fall frame " << i;
    }
}

TEST_F(CharacterControllerTest, WhileDisabledItCanBeTeleportedAndRefusesToMove) {
    LogCapture log;
    controller->SetEnabled(false);
    controller->transform()->SetPosition({10, kSkin, 0});
    EXPECT_EQ(controller->Move({1, 0, 0}), kCollidedNone);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "move refused"));
    EXPECT_NEAR(Feet().x, 10.0f, 1e-6f);
    // The old place must be empty after the teleport. The probe spans y = 0.8 to 1.7, clear of the
    // ground, so a hit could come only from the controller.
    EXPECT_FALSE(physics.CheckCapsule({0, 1, 0}, {0, 1.5f, 0}, 0.2f));

    controller->SetEnabled(true);
    EXPECT_TRUE(physics.CheckCapsule({10, 1, 0}, {10, 1.5f, 0}, 0.2f));
    controller->Move({1, -0.01f, 0});
    EXPECT_NEAR(Feet().x, 11.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, StopsAtACeiling) {
    Box("ceiling", {0, 3.5f, 0}, {4, 1, 4});  // underside at y = 3
    const std::uint8_t flags = controller->Move({0, 2, 0});
    EXPECT_TRUE((flags & kCollidedAbove) != 0);
    // The head stops one skin width below the ceiling at 2.95, so the feet are at 0.95 instead of
    // the 2.05 that was asked for.
    EXPECT_NEAR(Feet().y + 2.0f, 3.0f - kSkin, 1e-3f);
}

}  // namespace
}  // namespace engine::test
