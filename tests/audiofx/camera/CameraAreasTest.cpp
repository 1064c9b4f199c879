/*
 * Moves a player sphere in and out of trigger boxes in a small physics world, and checks what the
 * offset areas, the pan trigger and the follow sequence do with it. A test sets a position and
 * calls Steps; the frame loop then runs the physics, which reports overlaps to the components.
 * Offsets and rotations are read back from the camera itself, while pans and sequences end up in
 * the recording cinematics. The respawn event and the ignore flag are set by the tests directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audiofx/camera/CameraBehaviour.h"
#include "audiofx/camera/CameraFollowSequence.h"
#include "audiofx/camera/CameraOffsetArea.h"
#include "audiofx/camera/CameraPanTrigger.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/CameraFollowSequenceElement.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/JoystickInput.h"
#include "support/QuietCinematics.h"

namespace game {
namespace {

using engine::Vector3;

// Records what the camera components ask of it; `ignoring` stands for a running pan.
class RecordingCinematics : public test_support::QuietCinematics {
public:
    // Keeps the addresses, so a test can check that exactly its own camera and target were passed
    // on.
    struct Pan {
        ICameraBehaviour* camera;
        engine::Transform* target;
    };
    using QuietCinematics::PlayCameraPan;
    bool IgnoreCameraOffsetArea() const override { return ignoring; }
    // The using declaration above keeps any other overloads of the base visible, which this
    // override would hide. The config is not recorded.
    void PlayCameraPan(ICameraBehaviour* camera, engine::Transform& followTarget,
                       const CameraFollowTargetConfig&) override {
        pans.push_back({camera, &followTarget});
    }
    void PlayCameraFollowSequence(
        const std::vector<CameraFollowSequenceElement>& sequence) override {
        // Only the number of shots is kept, not their content.
        sequences.push_back(sequence.size());
    }
    bool ignoring = false;
    std::vector<Pan> pans;
    std::vector<size_t> sequences;
};

class RespawningCombat : public IPlayerCombatService {
public:
    bool AnyEnemyIsTargetingPlayer() override { return false; }
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    // Does not raise the event: a test that wants a respawn raises it on the public member.
    void RespawnPlayer() override {}
    void KillPlayer() override {}
    engine::Event<> respawn;
};

class PlayerGameplay : public IPlayerGameplayFacade {
public:
    IPlayerCombatService& Combat() override { return combat; }
    // Services that these tests have no use for abort, so an unexpected call stops the run at once
    // instead of returning something made up.
    IPlayerExpeditionService& Expedition() override { std::abort(); }
    IPlayerSpawnerService& Spawner() override { std::abort(); }
    IPlayerReviveService& Reviving() override { std::abort(); }
    IDamageable* GetPlayer() override { return nullptr; }
    engine::Vector3 GetPlayerPosition() override { return engine::Vector3::zero; }
    RespawningCombat combat;
};

// A camera rig, a player sphere on layer 8 and the scene's physics stepped once a frame.
class CameraAreasTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    CameraAreasTest() {
        engine::Time::ResetForTests();
        // Ties the physics to the loop, so one loop step also steps the physics.
        physics.AttachTo(loop);
        world.CreateGameObject("Runner")->AddComponent<CoroutineRunner>()->Construct();
        engine::GameObject* rig = world.CreateGameObject("CameraRig");
        // The camera is a child of the rig and exists before CameraBehaviour is added and
        // constructed.
        world.CreateGameObject("GameCamera", *rig->transform())->AddComponent<engine::Camera>();
        camera = rig->AddComponent<CameraBehaviour>();
        camera->Construct(input);
        // At x = 50 the sphere is clear of all the boxes used here. It is a plain body until
        // MakePlayer gives it the behaviour.
        player = Body("Player", {50.0f, 0.0f, 0.0f}, 8);
    }
    ~CameraAreasTest() override {
        // Routines may still refer to objects in the world, so they are stopped while the members
        // are alive.
        engine::RoutineRunner::Current().StopAll();
        engine::Time::ResetForTests();
    }

    engine::GameObject* Body(const char* name, const Vector3& at, int layer) {
        engine::GameObject* body = world.CreateGameObject(name);
        body->SetLayer(layer);
        body->transform()->SetPosition(at);
        body->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        return body;
    }
    void MakePlayer() {
        // Registers the behaviour as the scene's player, which the offset areas need before they
        // count this body.
        SceneInstance<PlayerBehaviour>::Set(player->AddComponent<PlayerBehaviour>());
    }
    // Makes a trigger box with the given component on it. The component comes back unconstructed:
    // the caller sets its fields and calls Construct before stepping.
    template <typename Area>
    Area* Volume(const char* name, const Vector3& at, const Vector3& size) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize(size);
        return object->AddComponent<Area>();
    }
    CameraOffsetArea* Area(const Vector3& at, const Vector3& offset) {
        // The box reaches 2 units from its centre on each axis.
        auto* area = Volume<CameraOffsetArea>("Area", at, {4.0f, 4.0f, 4.0f});
        area->positionOffset = offset;
        area->rotationOverride = engine::Quaternion::Euler({30.0f, 0.0f, 0.0f});
        area->Construct(cinematics, gameplay);
        return area;
    }
    void Steps(int count = 1) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kStep);
        }
    }
    Vector3 Offset() const { return camera->TargetAdditionalPositionOffset(); }

    // The fakes are declared before the world and so outlive the components that were given
    // references to them. The loop and the physics refer to the world, so they come after it and
    // are destroyed first.
    RecordingCinematics cinematics;
    PlayerGameplay gameplay;
    test_support::JoystickInput input;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::PhysicsWorld physics{world};
    CameraBehaviour* camera = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(CameraAreasTest, OfTwoOverlappingAreasLeavingOneClearsAndTheOtherTakesOverNextStep) {
    MakePlayer();
    Area({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    // The small area spans x from -2 to 2 and this one from -3 to 9, so x = 0 lies in both and x =
    // 6 in the wide one alone.
    CameraOffsetArea* wide =
        Volume<CameraOffsetArea>("Wide", {3.0f, 0.0f, 0.0f}, {12.0f, 4.0f, 4.0f});
    wide->positionOffset = {0.0f, 5.0f, 0.0f};
    wide->rotationOverride = engine::Quaternion::Euler({10.0f, 0.0f, 0.0f});
    wide->Construct(cinematics, gameplay);

    player->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Steps(2);
    // Either area may be the last to apply, so both offsets are accepted, and the rotation is
    // checked only for being changed.
    EXPECT_TRUE(Offset() == Vector3(0.0f, 1.0f, 0.0f) || Offset() == Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_NE(camera->RotationOverride(), engine::Quaternion::identity);

    // Out of the small one only: its exit clears, and the wide one applies again by the end
    // of the next step whatever order the step reports them in.
    player->transform()->SetPosition({6.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(Offset(), Vector3(0.0f, 5.0f, 0.0f));

    player->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    Steps();
    EXPECT_EQ(Offset(), Vector3::zero);
    EXPECT_EQ(camera->RotationOverride(), engine::Quaternion::identity);
}

TEST_F(CameraAreasTest, APlayerMadeAfterTheAreaCountsAndOtherBodiesDoNot) {
    CameraOffsetArea* area = Area({0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f});
    // The zombie shares layer 8 with the player and stands in the box too, so the area cannot be
    // going by layer.
    Body("Zombie", {0.0f, 0.0f, 0.0f}, 8);
    player->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Steps();
    EXPECT_FALSE(area->PlayerInZone()) << "no player yet";

    // The body is already inside when it becomes the player, so the area has to notice it without
    // a new entry.
    MakePlayer();
    Steps();
    EXPECT_TRUE(area->PlayerInZone());
    EXPECT_EQ(Offset(), Vector3(0.0f, 2.0f, 0.0f));
}

TEST_F(CameraAreasTest, ARespawnClearsAndWhileAPanIgnoresAreasNothingIsAppliedOrCleared) {
    MakePlayer();
    CameraOffsetArea* area = Area({0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f});
    player->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Steps(2);
    ASSERT_TRUE(area->PlayerInZone());

    cinematics.ignoring = true;
    // The respawn clears the zone and the offset although the ignore flag is set. The sphere has
    // not moved, so only the flag keeps the offset from coming back in the steps below.
    gameplay.combat.respawn.Raise();
    EXPECT_FALSE(area->PlayerInZone());
    EXPECT_EQ(Offset(), Vector3::zero);
    Steps(3);
    EXPECT_EQ(Offset(), Vector3::zero) << "ignored while the pan runs";

    cinematics.ignoring = false;
    Steps();
    EXPECT_EQ(Offset(), Vector3(0.0f, 2.0f, 0.0f)) << "back on the next step";
}

TEST_F(CameraAreasTest, APanTriggerPansOnceAFrameLaterOnlyForThePlayersLayer) {
    auto* trigger = Volume<CameraPanTrigger>("PanTrigger", {0.0f, 0.0f, 20.0f}, {4.0f, 4.0f, 4.0f});
    engine::Transform* target = world.CreateGameObject("PanTarget")->transform();
    trigger->followTarget = target;
    trigger->config = engine::AssetRef<CameraFollowTargetConfig>(
        "pan", std::make_shared<const CameraFollowTargetConfig>());
    trigger->Construct(cinematics);
    int triggered = 0;
    trigger->OnTriggered.Subscribe([&] { ++triggered; });

    Body("Zombie", {0.0f, 0.0f, 20.0f}, 9);
    Steps(3);
    EXPECT_TRUE(cinematics.pans.empty()) << "layer 9 never pans";

    // Several enters in one frame: nothing inside the physics callback, one pan after it.
    auto& playerCollider = *player->GetComponent<engine::Collider>();
    // The real player is still at x = 50, so this enter comes from the direct call alone.
    // PlayerPart does lie in the box, and whatever the next step reports for it must not add a
    // second pan. No PlayerBehaviour exists in this test: layer 8 is enough.
    trigger->OnTriggerEnter(playerCollider);
    trigger->OnTriggerEnter(
        *Body("PlayerPart", {0.5f, 0.0f, 20.0f}, 8)->GetComponent<engine::Collider>());
    EXPECT_TRUE(cinematics.pans.empty()) << "the pan waits for the frame's end";
    Steps();
    ASSERT_EQ(cinematics.pans.size(), 1u);
    EXPECT_EQ(cinematics.pans[0].camera, camera);
    EXPECT_EQ(cinematics.pans[0].target, target);
    EXPECT_EQ(triggered, 1);

    // Now the sphere goes into the box through the physics, and the pan count must stay at one.
    player->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    Steps(2);
    player->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    Steps(3);
    EXPECT_EQ(cinematics.pans.size(), 1u) << "it fires once in its lifetime";
}

TEST_F(CameraAreasTest, AFollowSequenceHandsItsShotsToTheCinematics) {
    auto* sequence = world.CreateGameObject("Intro")->AddComponent<CameraFollowSequence>();
    sequence->sequenceElements.resize(2);
    sequence->Construct(cinematics);
    sequence->Play();
    // Unlike the pan trigger, a sequence can be played again, and each call passes on both shots.
    sequence->Play();
    EXPECT_EQ(cinematics.sequences, (std::vector<size_t>{2, 2}));
}

}  // namespace
}  // namespace game
