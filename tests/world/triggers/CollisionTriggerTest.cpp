/*
 * Checks three triggers that track who stands inside them: the plain collision trigger, the
 * proximity trigger and the player trigger. The tests call the enter and exit handlers directly
 * with visitors on chosen layers, then compare the events raised with the list of objects inside.
 * Events and list are separate matters: an event may repeat for a listed object, and an object may
 * leave the list without an event. World frames are run where a trigger has to notice something by
 * itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "support/WorldFrames.h"
#include "world/destructibles/Destructable.h"
#include "world/triggers/PlayerProximityTrigger.h"
#include "world/triggers/PlayerTrigger.h"

namespace game {
namespace {

class CollisionTriggerTest : public ::testing::Test {
protected:
    // Makes a new object with a collider on the given layer. The world owns it, so the reference
    // holds as long as the object does.
    engine::Collider& Visitor(int layer) {
        engine::GameObject* object = world.CreateGameObject("Visitor");
        object->SetLayer(layer);
        return *object->AddComponent<engine::BoxCollider>();
    }

    engine::World world;
};

TEST_F(CollisionTriggerTest, OnlyAcceptedLayersAreListedOnceAndEveryExitIsReported) {
    auto* trigger = world.CreateGameObject("Zone")->AddComponent<CollisionTrigger>();
    int enters = 0;
    int exits = 0;
    trigger->EnterTrigger.Subscribe([&] { ++enters; });
    trigger->ExitTrigger.Subscribe([&] { ++exits; });
    engine::Collider& accepted = Visitor(0);
    // Layer 0 is accepted by a trigger with default settings, layer 8 is not.
    engine::Collider& other = Visitor(8);

    trigger->OnTriggerEnter(other);
    EXPECT_EQ(enters, 0);
    trigger->OnTriggerEnter(accepted);
    // The second enter raises the event again but adds no second entry.
    trigger->OnTriggerEnter(accepted);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(trigger->ObjectsInTrigger().size(), 1U);
    EXPECT_TRUE(trigger->GameObjectInTrigger(*accepted.gameObject()));
    trigger->OnTriggerExit(accepted);
    // Entries are not counted: the first exit removes the object despite its two enters, and the
    // second exit is still reported though nothing is listed.
    trigger->OnTriggerExit(accepted);
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(trigger->ObjectsInTrigger().empty());
}

TEST_F(CollisionTriggerTest, AnObjectDeactivatedInsideIsDroppedWithoutAnExit) {
    auto* trigger = world.CreateGameObject("Zone")->AddComponent<CollisionTrigger>();
    int exits = 0;
    trigger->ExitTrigger.Subscribe([&] { ++exits; });
    engine::Collider& visitor = Visitor(0);
    trigger->OnTriggerEnter(visitor);
    visitor.gameObject()->SetActive(false);
    // No exit handler is called here; the trigger drops the inactive object during its own frames,
    // three of 0.05 s.
    test_support::RunWorldFrames(world, 3, 0.05F);
    EXPECT_TRUE(trigger->ObjectsInTrigger().empty());
    EXPECT_EQ(exits, 0);
}

TEST_F(CollisionTriggerTest, TheProximityTriggerReportsThePlayerOnly) {
    engine::GameObject* gate = world.CreateGameObject("Gate");
    gate->AddComponent<engine::BoxCollider>();
    auto* trigger = gate->AddComponent<PlayerProximityTrigger>();
    std::vector<bool> heard;
    trigger->OnEnterTrigger().Subscribe([&] { heard.push_back(true); });
    trigger->OnExitTrigger().Subscribe([&] { heard.push_back(false); });
    engine::Collider& zombie = Visitor(11);
    engine::Collider& player = Visitor(PlayerProximityTrigger::kPlayerLayer);
    trigger->OnTriggerEnter(zombie);
    trigger->OnTriggerEnter(player);
    EXPECT_TRUE(trigger->PlayerInTrigger());
    // The zombie leaves while the player is still inside, which must neither raise an exit nor
    // clear the player's presence.
    trigger->OnTriggerExit(zombie);
    trigger->OnTriggerExit(player);
    EXPECT_FALSE(trigger->PlayerInTrigger());
    // Comparing the sequence checks the order as well as the count: one enter, then one exit.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The scene's player comes after the trigger and dies inside it; a disabled trigger hears no
// death.
TEST_F(CollisionTriggerTest, ThePlayersDeathInsideCountsAsLeavingButKeepsThePlayerListed) {
    auto* trigger = world.CreateGameObject("Arena")->AddComponent<PlayerTrigger>();
    int exits = 0;
    trigger->ExitTrigger.Subscribe([&] { ++exits; });
    test_support::RunWorldFrames(world, 2, 0.05F);  // no player yet: it waits
    engine::Collider& playerBody = Visitor(PlayerTrigger::kPlayerLayer);
    auto* health = playerBody.gameObject()->AddComponent<Destructable>();
    health->InitHealth(10);
    // Set only after the trigger has already run frames, so the trigger has to keep looking for a
    // player.
    ScenePlayerHealth::Set(health);
    trigger->OnTriggerEnter(Visitor(11));
    trigger->OnTriggerEnter(playerBody);
    ASSERT_EQ(trigger->ObjectsInTrigger().size(), 1U) << "the player only";
    // Gives the trigger a frame to find the player's health and listen for its death.
    test_support::RunWorldFrames(world, 1, 0.05F);

    // The exit comes from the death alone, as OnTriggerExit is never called; that is also why the
    // body stays listed.
    health->Die(DamageArgs{});
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(trigger->GameObjectInTrigger(*playerBody.gameObject()));

    // Disabled before the next player is set, so the frame below must not make the trigger listen
    // to the new health. The exit count stays at 1 after that death.
    trigger->SetEnabled(false);
    auto* next = Visitor(PlayerTrigger::kPlayerLayer).gameObject()->AddComponent<Destructable>();
    next->InitHealth(10);
    ScenePlayerHealth::Set(next);
    test_support::RunWorldFrames(world, 1, 0.05F);
    next->Die(DamageArgs{});
    EXPECT_EQ(exits, 1);
    // The scene's player is static state that outlives this world; leaving it set would hand later
    // tests a pointer to a destroyed component.
    ScenePlayerHealth::Clear(next);
}

}  // namespace
}  // namespace game
