#include <cstddef>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

// Float noise a turning transform chain leaves in a lossy scale of one.
const std::vector<float> kScaleNoise = {1.0f, 0.99999994f, 1.00000012f};

// With noise, the transform's scale at this step is one off by float noise.
void ScaleForStep(Transform& transform, int step, bool noisyScale) {
    if (noisyScale) {
        const float noise = kScaleNoise[static_cast<std::size_t>(step) % kScaleNoise.size()];
        transform.SetLocalScale({noise, noise, noise});
    }
}

// A kinematic paddle driven along +x each step into a free ball, without gravity.
struct PaddleAndBall : PhysicsScene {
    PaddleAndBall() {
        BoxCollider* box = Box("paddle", {0, 0, 0}, {0.5f, 2, 2});
        paddle = box->transform();
        box->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
        SphereCollider* sphere = Sphere("ball", {1, 0, 0}, 0.5f);
        ball = sphere->gameObject()->AddComponent<Rigidbody>();
        ball->SetUseGravity(false);
    }

    // Steps with the paddle moving at 3 m/s; with noise, its scale is off one by float noise.
    void Drive(int steps, bool noisyScale) {
        for (int i = 0; i < steps; ++i) {
            paddle->SetPosition(paddle->Position() + Vector3(3.0f * kFixedStep, 0, 0));
            ScaleForStep(*paddle, i, noisyScale);
            StepFixed();
        }
    }

    Transform* paddle = nullptr;
    Rigidbody* ball = nullptr;
};

TEST(ScaleNoiseTest, AMovingKinematicBodyPushesAlikeWhateverFloatNoiseItsScaleCarries) {
    PaddleAndBall steady;
    PaddleAndBall noisy;
    steady.Drive(30, false);
    noisy.Drive(30, true);
    ASSERT_NE(noisy.paddle->LossyScale().x, 1.0f);
    // Pushed by a moving body, the ball takes on its speed rather than being shoved aside.
    EXPECT_NEAR(steady.ball->Velocity().x, 3.0f, 0.1f);
    EXPECT_EQ(noisy.ball->Velocity(), steady.ball->Velocity());
    EXPECT_EQ(noisy.ball->transform()->Position(), steady.ball->transform()->Position());
}

// A free crate resting on a floor under gravity, its scale off one by float noise at each step:
// it keeps its contact with the floor from step to step and rests as a steady one does.
struct CrateOnFloor : PhysicsScene {
    CrateOnFloor() {
        Box("floor", {0, -0.5f, 0}, {10, 1, 10});
        BoxCollider* box = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
        crate = box->transform();
        body = box->gameObject()->AddComponent<Rigidbody>();
    }

    void Rest(int steps, bool noisyScale) {
        for (int i = 0; i < steps; ++i) {
            ScaleForStep(*crate, i, noisyScale);
            StepFixed();
        }
    }

    Transform* crate = nullptr;
    Rigidbody* body = nullptr;
};

TEST(ScaleNoiseTest, AFreeBodyRestsAlikeWhateverFloatNoiseItsScaleCarries) {
    CrateOnFloor steady;
    CrateOnFloor noisy;
    steady.Rest(120, false);
    noisy.Rest(120, true);
    EXPECT_NEAR(steady.crate->Position().y, 0.5f, 0.02f);
    EXPECT_EQ(noisy.crate->Position(), steady.crate->Position());
    EXPECT_EQ(noisy.crate->Rotation(), steady.crate->Rotation());
    EXPECT_EQ(noisy.body->Velocity(), steady.body->Velocity());
}

struct ScaleCase {
    float scale;
    float distance;  // along a ray from x = -5 to the paddle's face
};

TEST(ScaleNoiseTest, ATrueScaleChangeResizesTheBody) {
    const std::vector<ScaleCase> cases = {
        {1.0f, 4.75f},
        {1.001f, 5.0f - 0.25f * 1.001f},
        {0.999f, 5.0f - 0.25f * 0.999f},
        {2.0f, 4.5f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.scale);
        PaddleAndBall scene;
        scene.StepFixed();
        scene.paddle->SetLocalScale({c.scale, c.scale, c.scale});
        RaycastHit hit;
        ASSERT_TRUE(scene.physics.Raycast({-5, 0, 0}, Vector3::right, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    }
}

}  // namespace
}  // namespace engine::test
