/*
 * Steps small scenes at the fixed time step and compares the bodies' poses and velocities with
 * values worked out by hand. Most tests place a ball through the fixture, set it up, apply
 * velocities, forces or settings, then step; values checked before stepping must take effect at
 * once, the rest only once the step has run. The tilting post and the heap build scenes of their
 * own, so that one run cannot disturb the next. The expected numbers rest on a step of 0.02 s:
 * fifty steps are treated as one second.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

// Signed, so the formulas add it. They hold only while the fixture's world starts with this
// gravity along y.
constexpr float kGravity = -9.81f;

class RigidbodyTest : public PhysicsFixture {
protected:
    // Tests lean on the radius and the name: a ray from below meets a ball centred at y = 5 after
    // 4.5, and the refusal test counts log lines that name 'ball'.
    Rigidbody* Ball(const Vector3& position, float mass = 1.0f) {
        SphereCollider* sphere = Sphere("ball", position, 0.5f);
        auto* body = sphere->gameObject()->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
};

TEST_F(RigidbodyTest, FliesBallisticallyUnderGravity) {
    Rigidbody* body = Ball({0, 10, 0});
    body->SetVelocity({3, 5, 0});
    const int steps = 40;
    StepFixed(steps);
    // Bullet's integration: velocity first, then position, each step.
    const float dt = kFixedStep;
    // Step k moves the body by (5 + g·k·dt)·dt, and k sums to steps·(steps + 1)/2. For 40 steps
    // that is 820, not the 800 of the continuous formula: 10 + 4 - 3.218 = 10.782. The product is
    // already a float when it is halved, so nothing is truncated.
    const float expectedY =
        10.0f + 5.0f * steps * dt + kGravity * dt * dt * steps * (steps + 1) / 2;
    const Vector3 position = body->transform()->Position();
    EXPECT_NEAR(position.x, 3.0f * steps * dt, 1e-3f);
    EXPECT_NEAR(position.y, expectedY, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, 5.0f + kGravity * steps * dt, 1e-3f);
}

TEST_F(RigidbodyTest, GravityCanBeTurnedOffPerBodyAndChangedForTheWorld) {
    Rigidbody* floating = Ball({0, 10, 0});
    floating->SetUseGravity(false);
    Rigidbody* falling = Ball({5, 10, 0});
    // Set after both balls exist, so the new gravity must reach bodies already in the world
    // without switching it back on for the floating one.
    physics.SetGravity({0, -1, 0});
    StepFixed(50);
    EXPECT_EQ(floating->transform()->Position().y, 10.0f);
    EXPECT_NEAR(falling->Velocity().y, -1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsExponentially) {
    Rigidbody* body = Ball(Vector3::zero);
    body->SetUseGravity(false);
    body->SetDrag(1.0f);
    body->SetVelocity({10, 0, 0});
    StepFixed(50);
    // One second at drag 1 leaves 10/e = 3.679. Scaling by (1 - 0.02) each step would give 3.642,
    // well outside the tolerance.
    EXPECT_NEAR(body->Velocity().x, 10.0f * std::exp(-1.0f), 1e-3f);
}

TEST_F(RigidbodyTest, ForceActsOverAStepAndImpulseAtOnce) {
    Rigidbody* pushed = Ball(Vector3::zero, 2.0f);
    pushed->SetUseGravity(false);
    pushed->AddForce({10, 0, 0});
    // A plain force waits for the step, so the velocity has not changed yet; the step then adds 10
    // / 2 * 0.02 = 0.1.
    EXPECT_EQ(pushed->Velocity().x, 0.0f);
    StepFixed();
    EXPECT_NEAR(pushed->Velocity().x, 10.0f / 2.0f * kFixedStep, 1e-5f);
    StepFixed();
    EXPECT_NEAR(pushed->Velocity().x, 10.0f / 2.0f * kFixedStep, 1e-5f);  // forces last one step

    Rigidbody* kicked = Ball({5, 0, 0}, 2.0f);
    kicked->SetUseGravity(false);
    kicked->AddForce({10, 0, 0}, ForceMode::Impulse);
    // No step has run: an impulse changes the velocity by 10 / 2 = 5 directly, without the step
    // time.
    EXPECT_NEAR(kicked->Velocity().x, 5.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ForceOffTheCentreAndTorqueTurnTheBody) {
    Rigidbody* body = Ball(Vector3::zero);
    body->SetUseGravity(false);
    body->AddForceAtPosition({1, 0, 0}, {0, 1, 0}, ForceMode::Impulse);
    // The whole impulse goes into linear velocity wherever it acts; the lever arm only adds spin.
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-5f);
    EXPECT_LT(body->AngularVelocity().z, 0.0f);  // up x right points back along z

    // Five units away, so the first ball, drifting 0.2 towards it during the ten steps, cannot
    // touch it.
    Rigidbody* spun = Ball({5, 0, 0});
    spun->SetUseGravity(false);
    spun->AddTorque({0, 1, 0}, ForceMode::Impulse);
    EXPECT_GT(spun->AngularVelocity().y, 0.0f);
    EXPECT_EQ(spun->Velocity(), Vector3::zero);
    StepFixed(10);
    EXPECT_NE(spun->transform()->Rotation(), Quaternion::identity);
}

TEST_F(RigidbodyTest, ABodyThatFreezesItsRotationIsPushedButTurnedOnlyByItsTransform) {
    Rigidbody* body = Ball(Vector3::zero);
    body->SetUseGravity(false);
    body->SetFreezeRotation(true);
    // Three ways to gain spin: an off-centre push, a torque and a velocity set directly. All must
    // leave the angular velocity at exactly zero, while the push still moves the body.
    body->AddForceAtPosition({1, 0, 0}, {0, 1, 0}, ForceMode::Impulse);
    body->AddTorque({0, 1, 0}, ForceMode::Impulse);
    body->SetAngularVelocity({0, 2, 0});
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-5f);
    EXPECT_EQ(body->AngularVelocity(), Vector3::zero);
    StepFixed(10);
    EXPECT_EQ(body->transform()->Rotation(), Quaternion::identity);
    EXPECT_NEAR(body->transform()->Position().x, 10 * kFixedStep, 1e-4f);
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    // Freezing stops physics from turning the body, not its owner. The steps that follow must take
    // up this rotation and not write the old one back.
    body->transform()->SetRotation(turned);
    StepFixed(10);
    EXPECT_NEAR(Quaternion::Dot(body->transform()->Rotation(), turned), 1.0f, 1e-6f);
}

// A kinematic paddle sweeping along +x strikes a free post, without gravity, high above its
// centre: the blow tips a free post over and only pushes one that freezes its rotation.
TEST_F(RigidbodyTest, ABlowAboveTheCentreTipsOnlyABodyFreeToTurn) {
    for (const bool freeze : {false, true}) {
        SCOPED_TRACE(freeze);
        // A new scene for each pass, so the first post and paddle are not in the way of the
        // second.
        PhysicsScene scene;
        // Sizes are full extents: the paddle spans y 1.25 to 1.75 on a post reaching from -2 to 2.
        // The gap between their faces is 0.5, and at 0.04 a step the paddle arrives on the 13th
        // step, leaving about 0.7 of its travel for pushing.
        BoxCollider* paddle = scene.Box("paddle", {-1, 1.5f, 0}, {0.5f, 0.5f, 2});
        paddle->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
        BoxCollider* post = scene.Box("post", {0, 0, 0}, {0.5f, 4, 0.5f});
        auto* body = post->gameObject()->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetFreezeRotation(freeze);
        for (int i = 0; i < 30; ++i) {
            paddle->transform()->SetPosition(paddle->transform()->Position() +
                                             Vector3(2.0f * kFixedStep, 0, 0));
            scene.StepFixed();
        }
        EXPECT_GT(post->transform()->Position().x, 0.1f) << "pushed";
        // The cosine of the tilt: below 0.99 means more than about 8 degrees.
        const float upright = Vector3::Dot(post->transform()->Up(), Vector3::up);
        if (freeze) {
            EXPECT_EQ(post->transform()->Rotation(), Quaternion::identity);
        } else {
            EXPECT_LT(upright, 0.99f) << "tipped";
        }
    }
}

TEST_F(RigidbodyTest, ExplosionPushesAwayFallingOffWithDistance) {
    Rigidbody* near = Ball({1, 0, 0});
    Rigidbody* far = Ball({0, 0, 3});
    Rigidbody* outside = Ball({-5, 0, 0});
    for (Rigidbody* body : {near, far, outside}) {
        body->SetUseGravity(false);
        // Centre at the origin, radius 4, no lift. The push fades linearly with the distance to
        // the ball's centre, not to its surface: 7.5 at distance 1, 2.5 at 3, and nothing at 5.
        body->AddExplosionForce(10.0f, Vector3::zero, 4.0f, 0.0f, ForceMode::Impulse);
    }
    EXPECT_NEAR(near->Velocity().x, 10.0f * (1.0f - 1.0f / 4.0f), 1e-4f);
    EXPECT_NEAR(far->Velocity().z, 10.0f * (1.0f - 3.0f / 4.0f), 1e-4f);
    EXPECT_EQ(outside->Velocity(), Vector3::zero);

    Rigidbody* lifted = Ball({2, 0, 0});
    lifted->SetUseGravity(false);
    // The lift of 2 moves the apparent source down to (0, -2, 0), so the direction to the ball is
    // (2, 2, 0) and both components match.
    lifted->AddExplosionForce(10.0f, Vector3::zero, 0.0f, 2.0f, ForceMode::Impulse);
    EXPECT_NEAR(lifted->Velocity().x, lifted->Velocity().y, 1e-4f);  // from 2 below: 45 degrees
}

TEST_F(RigidbodyTest, CentreOfMassOffsetKeepsTheObjectPoseConsistent) {
    BoxCollider* box = Box("crate", {0, 5, 0}, {1, 2, 1});
    auto* body = box->gameObject()->AddComponent<Rigidbody>();
    body->SetCenterOfMass({0, -0.8f, 0});
    StepFixed(10);
    // Falls straight without turning; the object, not the centre of mass, is what is placed.
    const float dt = kFixedStep;
    // Ten steps sum to 55, so the crate falls 0.216 to about 4.784. Reporting the centre of mass
    // instead would be off by 0.8.
    EXPECT_NEAR(box->transform()->Position().y, 5.0f + kGravity * dt * dt * 10 * 11 / 2, 1e-4f);
    EXPECT_EQ(box->transform()->Rotation(), Quaternion::identity);
    // A push at the object's origin, above the centre of mass, turns it.
    body->AddForceAtPosition({1, 0, 0}, box->transform()->Position(), ForceMode::Impulse);
    EXPECT_LT(body->AngularVelocity().z, 0.0f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransform) {
    Rigidbody* body = Ball({0, 5, 0});
    body->SetKinematic(true);
    StepFixed(20);
    EXPECT_EQ(body->transform()->Position(), Vector3(0, 5, 0));
    // The ray at x = 3 would miss the ball at its old place, so a hit proves that the collider
    // moved with the transform.
    body->transform()->SetPosition({3, 5, 0});
    StepFixed();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({3, 0, 0}, Vector3::up, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(RigidbodyTest, RagdollLimbsAreFreeBodiesThatSettleOnTheGround) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Rigidbody*> limbs;
    for (int i = 0; i < 5; ++i) {
        GameObject* limb = Place("limb", {0.3f * i, 1.0f + 0.6f * i, 0});
        auto* capsule = limb->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.15f);
        capsule->SetHeight(0.8f);
        // Lays the capsules along axes 0, 1, 2, 0, 1, so they land both lying and upright.
        capsule->SetDirection(i % 3);
        limbs.push_back(limb->AddComponent<Rigidbody>());
        limbs.back()->SetAngularVelocity({1, 2, 3});
        // Capsules on their side would roll on and on without drag.
        limbs.back()->SetDrag(0.5f);
        limbs.back()->SetAngularDrag(2.0f);
    }
    StepFixed(600);
    for (Rigidbody* limb : limbs) {
        EXPECT_TRUE(limb->IsSleeping());
        // The ground's top is at y = 0 and a lying capsule's centre rests at its radius, 0.15. The
        // lower bound catches limbs that sank in, the upper one limbs that never came down.
        EXPECT_GT(limb->transform()->Position().y, 0.1f);
        EXPECT_LT(limb->transform()->Position().y, 1.0f);
    }
}

TEST_F(RigidbodyTest, BadSettingsAndForcesAreRefusedNamingTheObject) {
    LogCapture log;
    Rigidbody* body = Ball({0, 5, 0});
    body->SetUseGravity(false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body->SetMass(0.0f);
    body->SetMass(nan);
    body->SetDrag(-1.0f);
    body->SetVelocity({nan, 0, 0});
    body->AddForce({0, std::numeric_limits<float>::infinity(), 0});
    body->AddExplosionForce(1.0f, {nan, 0, 0}, 1.0f);
    // One line for each refused call: two masses, the drag, the velocity, the force and the
    // explosion centre.
    EXPECT_EQ(log.Count("Rigidbody of 'ball': refused"), 6);
    EXPECT_EQ(body->Mass(), 1.0f);
    EXPECT_EQ(body->Drag(), 0.0f);
    // A NaN that had slipped through would spread into the position here and fail the comparison.
    StepFixed(5);
    EXPECT_EQ(body->transform()->Position(), Vector3(0, 5, 0));
}

// Fifty bodies of mixed shapes dropped in a heap onto the ground, 600 steps.
std::vector<float> HeapRun() {
    PhysicsScene scene;
    scene.Box("ground", {0, -0.5f, 0}, {30, 1, 30});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 50; ++i) {
        // Ten layers of five, 0.9 apart, from y = 1 to 9.1; i / 5 is an integer division on
        // purpose. Depth cycles through 0, 1.8, 1.2 and 0.6, so the layers do not line up and the
        // heap collapses unevenly.
        const Vector3 position(static_cast<float>(i % 5) * 0.7f, 1.0f + 0.9f * (i / 5),
                               static_cast<float>((i * 3) % 4) * 0.6f);
        Collider* collider = i % 2 == 0
                                 ? static_cast<Collider*>(scene.Sphere("sphere", position, 0.4f))
                                 : scene.Box("box", position, {0.6f, 0.5f, 0.7f});
        bodies.push_back(collider->gameObject()->AddComponent<Rigidbody>());
        bodies.back()->SetAngularVelocity({0.1f * i, 0.0f, 0.05f * i});
    }
    scene.StepFixed(600);
    std::vector<float> state;
    for (Rigidbody* body : bodies) {
        const Vector3 p = body->transform()->Position();
        const Quaternion q = body->transform()->Rotation();
        // Seven floats a body, 350 in all, in order of creation, so both runs line up element by
        // element.
        state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return state;
}

TEST(RigidbodyDeterminismTest, TwoRunsOfTheSameSceneGiveBitIdenticalPoses) {
    Time::ResetForTests();
    const std::vector<float> first = HeapRun();
    const std::vector<float> second = HeapRun();
    // Must stop the test on a mismatch, as the comparison below reads first.size() floats from
    // both.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, not values: even 0.0 against -0.0 counts as a difference.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine::test
