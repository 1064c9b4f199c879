/*
 * Checks how CameraBehaviour moves its rig after a follow target, where it clamps, and which
 * camera holds the shared ICameraBehaviour role. The fixture builds a small world, each test hands
 * the camera a target and a config, then steps the frame loop and reads the rig's position. The
 * rig moves by a share of the way to target plus offset, and that share comes from smoothing times
 * frame time. Changing the fixture's offset or default frame length therefore shifts the expected
 * numbers throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audiofx/camera/CameraBehaviour.h"
#include "config/records/CameraFollowTargetConfig.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/scenes/Scene.h"
#include "support/JoystickInput.h"

namespace game {
namespace {

using engine::Vector3;

// The player's combat flag as the player's combat plugin would register it.
class CombatFlag : public engine::Component, public IPlayerCombatState {
public:
    bool InCombat() const override { return inCombat; }
    bool WearsCombatWeapon() const override { return false; }
    bool inCombat = false;

protected:
    void Awake() override { SceneInstance<IPlayerCombatState>::Set(this); }
    void OnDestroy() override { SceneInstance<IPlayerCombatState>::Clear(this); }
};

// The tolerance absorbs rounding from leads such as 1.3 and from fractional shares. Tests in which
// the factor is clamped compare exactly instead.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A ready scene with a player facing +z at the origin, a loose target and the rig above them,
// its camera looking straight down the rig's forward.
class CameraBehaviourTest : public ::testing::Test {
protected:
    // The camera is made last, once the scene, the player with its combat flag, and the target
    // exist.
    CameraBehaviourTest() {
        engine::Time::ResetForTests();
        world.CreateGameObject("Scene")->AddComponent<Scene>()->Init();
        player = world.CreateGameObject("Player")->transform();
        combat = player->gameObject()->AddComponent<CombatFlag>();
        target = world.CreateGameObject("Target")->transform();
        config.positionOffset = {0, 10, -5};
        camera = MakeCamera("CameraRig");
    }
    CameraBehaviour* MakeCamera(const char* name) {
        // The dormant scope stays open until the function returns, so it covers the child camera
        // and the Construct call as well.
        auto dormant = world.Dormant();
        engine::GameObject* rig = world.CreateGameObject(name);
        world.CreateGameObject("GameCamera", *rig->transform())->AddComponent<engine::Camera>();
        auto* behaviour = rig->AddComponent<CameraBehaviour>();
        behaviour->Construct(input);
        return behaviour;
    }
    Vector3 Rig() const { return camera->transform()->Position(); }
    // The 0.1 s default is part of the arithmetic: a smoothing of 50 gives 50 * 0.1 = 5, well
    // above a full step, while 2 gives 0.2.
    void Frame(float seconds = 0.1f) { loop.Step(seconds); }

    engine::LogCapture log;
    // Declared before the world, so it is destroyed after the world and outlives the behaviours
    // that were handed it.
    test_support::JoystickInput input;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::Transform* player = nullptr;
    CombatFlag* combat = nullptr;
    engine::Transform* target = nullptr;
    CameraFollowTargetConfig config;
    CameraBehaviour* camera = nullptr;
};

TEST_F(CameraBehaviourTest, FollowingThePlayerLeadsAheadOfItAndBacksOffInCombat) {
    // 1000 * 0.1 s is 100, and even a quarter of that is 25, still far above a full step of 1.
    config.positionSmoothing = 1000.0f;  // lands in one frame, whatever the factor
    camera->SetFollowTarget(*player, &config, false, false, false);
    // The back-off runs against the child camera's view direction, read before any frame moves
    // things. With the unrotated rig it is {0, 0, -3}, so the combat case ends at z = -3.7 - 3 =
    // -6.7.
    const Vector3 back = camera->Camera()->transform()->Forward() * -3.0f;
    struct Case {
        bool joystick;
        bool inCombat;
        Vector3 expected;
    };
    // The offset puts the rig at z = -5. A pushed stick leads by 4 along the player's facing,
    // giving -1, and an idle one by 1.3, giving -3.7.
    for (const Case c : {Case{true, false, {0, 10, -1}}, Case{false, false, {0, 10, -3.7f}},
                         Case{false, true, Vector3{0, 10, -3.7f} + back}}) {
        SCOPED_TRACE(::testing::Message()
                     << "joystick " << c.joystick << ", combat " << c.inCombat);
        input.direction = c.joystick ? engine::Vector2{0, 1} : engine::Vector2{};
        combat->inCombat = c.inCombat;
        Frame();
        ExpectNear(Rig(), c.expected);
    }
    EXPECT_TRUE(camera->IsFollowingPlayer());
}

// Smoothing gives 0.2 per frame. Idle with the camera at its initial rotation takes half of it,
// 0.1, while moving or still turning takes a quarter, 0.05. For the idle, settled case the rig
// goes from the origin to {0, 10, -3.7} * 0.1 = {0, 1, -0.37}.
TEST_F(CameraBehaviourTest, ThePlayerFactorIsHalvedIdleAndSettledAndQuarteredOtherwise) {
    config.positionSmoothing = 2.0f;  // 0.2 per 0.1 s frame before the player factor
    struct Case {
        const char* name;
        bool joystick;
        bool settled;
        float share;
    };
    for (const Case c :
         {Case{"idle, settled", false, true, 0.1f}, Case{"moving, settled", true, true, 0.05f},
          Case{"idle, turning", false, false, 0.05f}}) {
        SCOPED_TRACE(c.name);
        // Starting each case at the origin makes the new position equal to the share times the
        // destination.
        camera->transform()->SetPosition({0, 0, 0});
        camera->Camera()->transform()->SetRotation(c.settled ? camera->InitialRotation()
                                                             : engine::Quaternion::Euler(40, 0, 0));
        // The stick points sideways, yet the lead is still expected along z: its direction comes
        // from the player's facing and not from the stick.
        input.direction = c.joystick ? engine::Vector2{1, 0} : engine::Vector2{};
        camera->SetFollowTarget(*player, &config, false, false, false);
        const float lead = c.joystick ? 4.0f : 1.3f;
        Frame();
        ExpectNear(Rig(), Vector3{0, 10, -5 + lead} * c.share);
    }
}

// The factor is held between 0 and 1. 50 * 0.1 = 5 counts as 1 and lands exactly on {4, 0, 7} +
// {0, 10, -5}; -5 * 0.1 = -0.5 counts as 0, so the rig stays although the target has moved on.
TEST_F(CameraBehaviourTest, AFactorAboveOneLandsOnTheDestinationAndANegativeOneStays) {
    target->SetPosition({4, 0, 7});
    config.positionSmoothing = 50.0f;
    camera->SetFollowTarget(*target, &config, false, false, false);
    Frame();
    EXPECT_EQ(Rig(), (Vector3{4, 10, 2}));

    config.positionSmoothing = -5.0f;
    camera->SetFollowTarget(*target, &config, false, false, false);
    target->SetPosition({20, 0, 20});
    Frame();
    EXPECT_EQ(Rig(), (Vector3{4, 10, 2}));
}

TEST_F(CameraBehaviourTest,
       TheRigStaysInsideItsBoundsAndAMinimumAboveTheMaximumPutsItOnTheMaximum) {
    config.positionSmoothing = 50.0f;
    camera->minX = -10.0f;
    camera->maxX = 10.0f;
    // The minimum is deliberately above the maximum. The destination is {40, 13, -5}: x is cut to
    // 10, and z is raised to 30 by the minimum, then lowered to 20 by the maximum, which must
    // therefore be applied last. No limit is set on y, so 13 stands.
    camera->minZ = 30.0f;
    camera->maxZ = 20.0f;
    target->SetPosition({40, 3, 0});
    camera->SetFollowTarget(*target, &config, false, false, false);
    Frame();
    EXPECT_EQ(Rig(), (Vector3{10, 13, 20}));
}

TEST_F(CameraBehaviourTest, InRangeHoldsUpToExactlyThreeUnits) {
    // Without an offset the destination and the target are the same point, so the distance is
    // simply the rig's x. The limit of 3 itself still counts as in range.
    config.positionOffset = Vector3::zero;
    camera->SetFollowTarget(*target, &config, false, false, false);
    camera->transform()->SetPosition({3, 0, 0});
    EXPECT_TRUE(camera->InRangeOfFollowTarget());
    camera->transform()->SetPosition({3.001f, 0, 0});
    EXPECT_FALSE(camera->InRangeOfFollowTarget());
}

// The explicit overload uses its own offset and angles once, for the snap, and leaves the cached
// target and config alone. The snap gives {10, 0, 0} + {1, 1, 1}; the next frame follows the same
// object with the cached config's offset, {10, 0, 0} + {0, 10, -5}.
TEST_F(CameraBehaviourTest, TheExplicitOverloadSnapsWithItsOffsetButFollowsWithTheCachedOne) {
    camera->SetFollowTarget(*target, &config, false, false, false);
    engine::Transform* other = world.CreateGameObject("Other")->transform();
    other->SetPosition({10, 0, 0});

    camera->SetFollowTarget(*other, {1, 1, 1}, {30, 0, 0}, 50.0f, true, true, 2.0f);
    EXPECT_EQ(Rig(), (Vector3{11, 1, 1}));
    EXPECT_NEAR(camera->Camera()->transform()->EulerAngles().x, 30.0f, 1e-3f);
    EXPECT_EQ(camera->CachedFollowTarget(), target);
    EXPECT_EQ(camera->CachedFollowConfig(), &config);
    EXPECT_EQ(camera->rotationLerpSpeed, 2.0f);

    Frame();
    EXPECT_EQ(Rig(), (Vector3{10, 10, -5}));
    // From the next frame the camera turns back towards its goal rotation.
    EXPECT_LT(camera->Camera()->transform()->EulerAngles().x, 30.0f);
}

TEST_F(CameraBehaviourTest, WithoutAConfigTheCallIsLoggedAndTheCameraKeepsItsTarget) {
    camera->SetFollowTarget(*target, &config, false, false, false);
    // A null config must be refused before anything changes: the earlier target stays and the rig
    // does not move.
    camera->SetFollowTarget(*player, nullptr, false, true, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a follow config"));
    EXPECT_EQ(camera->FollowTarget(), target);
    EXPECT_EQ(Rig(), Vector3::zero);
}

TEST_F(CameraBehaviourTest, ADestroyedTargetStopsTheCamera) {
    config.positionSmoothing = 50.0f;
    camera->SetFollowTarget(*target, &config, false, false, false);
    Frame();
    target->gameObject()->Destroy();
    // Moved by hand to a spot that no follow step would choose, so a camera still chasing the old
    // target position would show up at once.
    camera->transform()->SetPosition({1, 2, 3});
    Frame();
    EXPECT_EQ(Rig(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(camera->InRangeOfFollowTarget());
}

TEST_F(CameraBehaviourTest, ASecondCameraLogsAndRemovesItselfAndADestroyedOneLeavesTheRole) {
    // The returned pointer is ignored on purpose, since this component removes itself on finding
    // the role taken. The first camera must keep the role.
    MakeCamera("SecondRig");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "CameraBehaviour already exists, deleting this component"));
    EXPECT_EQ(ICameraBehaviour::Instance(), camera);

    camera->gameObject()->Destroy();
    EXPECT_EQ(ICameraBehaviour::Instance(), nullptr);
    CameraBehaviour* next = MakeCamera("NextRig");
    EXPECT_EQ(ICameraBehaviour::Instance(), next);
}

TEST_F(CameraBehaviourTest, WithoutAPlayerThereIsNoLeadAndNoBackOff) {
    player->gameObject()->Destroy();
    camera->gameObject()->Destroy();
    // A fresh rig is needed because the fixture's camera was made while a player existed. The old
    // one is destroyed first, otherwise the new one would find the role taken and remove itself.
    CameraBehaviour* fresh = MakeCamera("FreshRig");
    config.positionSmoothing = 50.0f;
    fresh->SetFollowTarget(*target, &config, false, false, false);
    // The stick is pushed so that a wrongly applied lead would move z away from -5.
    input.direction = {0, 1};
    Frame();
    EXPECT_FALSE(fresh->IsFollowingPlayer());
    EXPECT_EQ(fresh->transform()->Position(), (Vector3{0, 10, -5}));
}

}  // namespace
}  // namespace game
