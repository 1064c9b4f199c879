/*
 * Tests how a proximity trigger fills its opening progress, when it fires, and what ends a stay.
 * The fixture places a player with health beside a door; tests position the player, call the
 * trigger's enter and exit callbacks themselves, and run frames to let the progress move. Handlers
 * count the firings and exits and record each reported progress value. The last test needs none of
 * this and checks only how a set size is applied to each kind of collider.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "support/FakeSceneService.h"
#include "support/NoTeleport.h"
#include "support/WorldFrames.h"
#include "world/destructibles/Destructable.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// Opening takes a second and a half, which is 90 of these frames; the tests check at 89 and again
// at 91.
constexpr float kProximityFrame = 1.0F / 60.0F;

// A door's proximity trigger with a big volume at the origin and the scene's player beside it;
// the test walks the player in by the trigger's own physics callbacks and steps frames.
class ProximityTrigger : public ::testing::Test {
protected:
    // The world must be declared above the physics world, which is built from it.
    ProximityTrigger() : physics(world) {
        engine::GameObject* body = world.CreateGameObject("Player");
        body->SetLayer(PlayerTrigger::kPlayerLayer);
        playerCollider = body->AddComponent<engine::BoxCollider>();
        playerCollider->SetSize({0.6F, 2.0F, 0.6F});
        // Raising the box by half its height puts the bottom at the object's own position, so
        // StandAt takes the point under the player's feet.
        playerCollider->SetCenter({0.0F, 1.0F, 0.0F});
        health = body->AddComponent<Destructable>();
        health->InitHealth(10);
        // Set for the whole scene and not held by the fixture, so the destructor has to clear it
        // while the health component still exists.
        ScenePlayerHealth::Set(health);
        {
            auto dormant = world.Dormant();
            engine::GameObject* door = world.CreateGameObject("Door");
            // Added before the trigger, which looks for a collider on its own object and logs an
            // error when there is none.
            auto* volume = door->AddComponent<engine::BoxCollider>();
            // Reaches 6 units to each side, so a player at x = 4 is inside the volume and still
            // out of reach.
            volume->SetSize({12.0F, 3.0F, 12.0F});
            trigger = door->AddComponent<PlayerProximityTrigger>();
        }
        // Comes after the dormant scope has closed, so here the trigger wakes before it is given
        // its services.
        trigger->Construct(teleport, scenes);
        trigger->OnTrigger.Subscribe([this] { ++fired; });
        trigger->OnProgressChange.Subscribe([this](float value) { changes.push_back(value); });
        trigger->OnExitTrigger().Subscribe([this] { ++exits; });
    }
    ~ProximityTrigger() override {
        ScenePlayerHealth::Clear(health);
        test_support::DestroyAllObjects(world);
    }

    void StandAt(const engine::Vector3& at) { playerCollider->transform()->SetPosition(at); }
    // Calling the callback directly lets a test choose the exact moment of entry, apart from where
    // the player stands.
    void Enter() { trigger->OnTriggerEnter(*playerCollider); }
    void Leave() { trigger->OnTriggerExit(*playerCollider); }
    void Frames(int count) { test_support::RunWorldFrames(world, count, kProximityFrame); }
    // An obstacle on `layer` halfway between the door and a player standing at x = 2.
    void Wall(int layer) {
        engine::GameObject* wall = world.CreateGameObject("Wall");
        walls.push_back(wall);
        wall->SetLayer(layer);
        // The wall covers x from 0.9 to 1.1 and is 3 units high and wide, so it lies across the
        // line of sight from the door to a player at x = 2.
        wall->transform()->SetPosition({1.0F, 1.0F, 0.0F});
        wall->AddComponent<engine::BoxCollider>()->SetSize({0.2F, 3.0F, 3.0F});
    }

    engine::World world;
    engine::PhysicsWorld physics;
    test_support::NoTeleport teleport;
    test_support::FakeSceneService scenes;
    engine::BoxCollider* playerCollider = nullptr;
    Destructable* health = nullptr;
    PlayerProximityTrigger* trigger = nullptr;
    int fired = 0;
    int exits = 0;
    std::vector<float> changes;
    std::vector<engine::GameObject*> walls;
};

// Only a player within reach and in sight opens it: layers 0, 14 and 17 block the sight, others
// do not; beyond three units it drains to -0.1 whatever the volume's size, telling so once.
TEST_F(ProximityTrigger, OnlyAPlayerInReachAndInSightFillsTheProgress) {
    struct Case {
        const char* what;
        float playerX;
        int wallLayer;  // -1: no wall
        bool fills;
    };
    const std::vector<Case> cases = {
        {"in reach, clear", 2.0F, -1, true},
        {"behind the default layer", 2.0F, 0, false},
        {"behind layer 14", 2.0F, 14, false},
        {"behind layer 17", 2.0F, 17, false},
        {"a zombie between does not block", 2.0F, 11, true},
        {"beyond reach inside the volume", 4.0F, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one trigger that fires once until reset, so without this a case that
        // fills would decide the ones after it.
        trigger->Reset();
        fired = 0;
        changes.clear();
        if (c.wallLayer >= 0) {
            Wall(c.wallLayer);
        }
        StandAt({c.playerX, 0.0F, 0.0F});
        Enter();
        // 89 frames are about 1.483 s, just short of the time; the two after them bring it to
        // about 1.517 s.
        Frames(89);
        EXPECT_EQ(fired, 0) << "not before a second and a half";
        Frames(2);
        if (c.fills) {
            EXPECT_EQ(fired, 1);
            EXPECT_TRUE(trigger->Triggered());
            EXPECT_FLOAT_EQ(trigger->OpenProgress(), 1.0F);
            Frames(30);
            EXPECT_EQ(fired, 1) << "once until a reset";
        } else {
            EXPECT_FALSE(trigger->Triggered());
            EXPECT_FLOAT_EQ(trigger->OpenProgress(), -0.1F);
            // The value stays at its floor for the rest of the 91 frames, and a value that does
            // not change is not reported again.
            EXPECT_EQ(changes, std::vector<float>{-0.1F}) << "told once";
        }
        Leave();
        for (engine::GameObject* wall : walls) {
            wall->Destroy();
        }
        walls.clear();
        // Gives the destroyed wall a frame to go, so that it does not block the next case.
        Frames(1);
    }
}

// Leaving resets only a multi trigger; a teleport counts the player out before anything else;
// the player's death leaves the player listed and the progress standing.
TEST_F(ProximityTrigger, LeavingTeleportsAndDeathsEndAStayAsTheirKindSays) {
    StandAt({2.0F, 0.0F, 0.0F});
    Enter();
    // 100 frames are about 1.67 s, enough to fill the progress with some to spare.
    Frames(100);
    ASSERT_TRUE(trigger->Triggered());
    Leave();
    Enter();
    Frames(10);
    EXPECT_TRUE(trigger->Triggered()) << "a single trigger stays fired";
    EXPECT_EQ(fired, 1);
    Leave();

    trigger->multiTrigger = true;
    // Needed because the trigger has already fired as a single one; turning it into a multi
    // trigger does not clear that by itself.
    trigger->Reset();
    Enter();
    Frames(100);
    ASSERT_TRUE(trigger->Triggered());
    Leave();
    EXPECT_FALSE(trigger->Triggered());
    EXPECT_FLOAT_EQ(trigger->OpenProgress(), 0.0F) << "a multi trigger starts over";

    Enter();
    const int before = exits;
    // No Leave and no frame follow, so the exit has to be counted inside the teleport event.
    teleport.teleported.Raise();
    EXPECT_EQ(exits, before + 1) << "a teleported player is counted out";
    EXPECT_FALSE(trigger->PlayerInTrigger());

    Enter();
    // Half a second, well short of firing, so there is partial progress to compare with after the
    // death.
    Frames(30);
    const float reached = trigger->OpenProgress();
    int exitTriggers = 0;
    // Subscribed only now, so the exits earlier in the test are not counted and the single one
    // expected comes from the death.
    trigger->ExitTrigger.Subscribe([&] { ++exitTriggers; });
    // 100 damage against 10 health kills the player at once.
    health->TakeDamage(DamageArgs(100, nullptr, health));
    Frames(30);
    EXPECT_EQ(exitTriggers, 1);
    EXPECT_TRUE(trigger->GameObjectInTrigger(*playerCollider->gameObject()));
    EXPECT_TRUE(trigger->PlayerInActivatedTrigger()) << "no exit of its own";
    // The stay continues after the death, but the frames that follow lower the progress instead of
    // raising it.
    EXPECT_LT(trigger->OpenProgress(), reached) << "a dead player opens nothing";
}

// Openable is taken when the player comes in: closing before entry keeps the whole stay shut
// even when opened meanwhile, unless the stay is set activated.
TEST_F(ProximityTrigger, AStayEnteredWhileClosedStaysClosedUntilSetTriggered) {
    StandAt({2.0F, 0.0F, 0.0F});
    trigger->ToggleAllowedToOpen(false);
    Enter();
    // Opening comes after the entry, so it does not reach the stay already under way, and 100
    // frames bring nothing.
    trigger->ToggleAllowedToOpen(true);
    Frames(100);
    EXPECT_FALSE(trigger->PlayerInActivatedTrigger());
    EXPECT_FALSE(trigger->Triggered());
    trigger->SetTriggered();
    Frames(100);
    EXPECT_TRUE(trigger->Triggered());

    // A single trigger stays fired when the player leaves, so it is cleared by hand before the
    // second half.
    trigger->Reset();
    Leave();
    Enter();
    // The reverse order: the stay was entered while open and still counts as activated, but the
    // progress looks at the present state and drains to its floor.
    trigger->ToggleAllowedToOpen(false);
    Frames(10);
    EXPECT_TRUE(trigger->PlayerInActivatedTrigger()) << "entered while open";
    EXPECT_FLOAT_EQ(trigger->OpenProgress(), -0.1F) << "but closed now";
}

TEST(ProximityTriggerVolume, TheSetSizeShapesEachVolumeKind) {
    engine::World world;
    auto* sphereObject = world.CreateGameObject("Sphere");
    auto* sphere = sphereObject->AddComponent<engine::SphereCollider>();
    auto* boxObject = world.CreateGameObject("Box");
    auto* box = boxObject->AddComponent<engine::BoxCollider>();
    auto* capsuleObject = world.CreateGameObject("Capsule");
    auto* capsule = capsuleObject->AddComponent<engine::CapsuleCollider>();
    for (engine::GameObject* object : {sphereObject, boxObject, capsuleObject}) {
        auto* trigger = object->AddComponent<PlayerProximityTrigger>();
        // One number is read by shape: a radius for the sphere, the length of each edge for the
        // box, and both radius and height for the capsule.
        trigger->SetColliderSize(4.0F);
        EXPECT_EQ(object->Layer(), PlayerProximityTrigger::kTriggerLayer);
        EXPECT_TRUE(object->GetComponent<engine::Collider>()->IsTrigger());
    }
    EXPECT_FLOAT_EQ(sphere->Radius(), 4.0F);
    EXPECT_EQ(box->Size(), (engine::Vector3{4.0F, 4.0F, 4.0F}));
    // Half of the edge length 4, which puts the bottom of the box at the object's own height.
    EXPECT_FLOAT_EQ(box->Center().y, 2.0F) << "standing on the ground";
    EXPECT_FLOAT_EQ(capsule->Radius(), 4.0F);
    EXPECT_FLOAT_EQ(capsule->Height(), 4.0F);

    engine::LogCapture log;
    // The world is awake here, so the missing collider is reported while the component is being
    // added, without running a frame.
    world.CreateGameObject("Bare")->AddComponent<PlayerProximityTrigger>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bare has no collider"));
}

}  // namespace
}  // namespace game
