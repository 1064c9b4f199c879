#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/WorldFrames.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

class CollisionTriggerTest : public ::testing::Test {
protected:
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
    engine::Collider& other = Visitor(8);

    trigger->OnTriggerEnter(other);
    EXPECT_EQ(enters, 0);
    trigger->OnTriggerEnter(accepted);
    trigger->OnTriggerEnter(accepted);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(trigger->ObjectsInTrigger().size(), 1U);
    EXPECT_TRUE(trigger->GameObjectInTrigger(*accepted.gameObject()));
    trigger->OnTriggerExit(accepted);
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
    test_support::RunWorldFrames(world, 3, 0.05F);
    EXPECT_TRUE(trigger->ObjectsInTrigger().empty());
    EXPECT_EQ(exits, 0);
}

TEST_F(CollisionTriggerTest, TheProximityTriggerReportsThePlayerOnly) {
    auto* trigger = world.CreateGameObject("Gate")->AddComponent<PlayerProximityTrigger>();
    std::vector<bool> heard;
    trigger->OnEnterTrigger().Subscribe([&] { heard.push_back(true); });
    trigger->OnExitTrigger().Subscribe([&] { heard.push_back(false); });
    engine::Collider& zombie = Visitor(11);
    engine::Collider& player = Visitor(PlayerProximityTrigger::kPlayerLayer);
    trigger->OnTriggerEnter(zombie);
    trigger->OnTriggerEnter(player);
    EXPECT_TRUE(trigger->PlayerInTrigger());
    trigger->OnTriggerExit(zombie);
    trigger->OnTriggerExit(player);
    EXPECT_FALSE(trigger->PlayerInTrigger());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace game
