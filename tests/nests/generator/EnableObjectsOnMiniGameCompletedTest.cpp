/*
 * Checks the component that switches scene objects when a mini-game is won. A stub starter on the
 * same object supplies the completion event, and raising it stands for the win. The two object
 * lists are filled before the component wakes. Without a starter the component logs an error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "nests/generator/EnableObjectsOnMiniGameCompleted.h"
#include "support/WorldFrames.h"
#include "ui/popups/IMinigameStarter.h"

namespace game {
namespace {

// Both a component and a starter, so the enabler can find it on its own object through the
// interface.
class StarterStub final : public engine::Component, public IMinigameStarter {
public:
    engine::Event<>& OnComplete() override { return completed; }
    engine::Event<> completed;
};

class EnableObjectsOnMiniGameCompletedTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the objects go while the world and the log capture
    // still exist.
    ~EnableObjectsOnMiniGameCompletedTest() override { test_support::DestroyAllObjects(world); }

    engine::GameObject* Object(const char* name, bool active) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->SetActive(active);
        return object;
    }

    engine::LogCapture log;
    engine::World world;
};

// Switched on first, then off, in list order: an object in both lists ends off.
TEST_F(EnableObjectsOnMiniGameCompletedTest, AWinSwitchesTheListedObjectsOnAndThenOff) {
    engine::GameObject* way = Object("Way", false);
    engine::GameObject* wall = Object("Wall", true);
    // Starts inactive, so ending inactive proves the order: off first and then on would leave it
    // active.
    engine::GameObject* both = Object("Both", false);
    engine::GameObject* host = world.CreateGameObject("Popup");
    auto* starter = host->AddComponent<StarterStub>();
    {
        // Holds back waking until both lists are filled; the starter is already on the host by
        // then.
        const auto dormant = world.Dormant();
        auto* enabler = host->AddComponent<EnableObjectsOnMiniGameCompleted>();
        enabler->objectsToEnable = {engine::Ref<engine::GameObject>(way),
                                    engine::Ref<engine::GameObject>(both)};
        enabler->objectsToDisable = {engine::Ref<engine::GameObject>(wall),
                                     engine::Ref<engine::GameObject>(both)};
    }
    // Waking alone must switch nothing; the change waits for the event.
    EXPECT_TRUE(wall->ActiveSelf());

    starter->completed.Raise();

    EXPECT_TRUE(way->ActiveSelf());
    EXPECT_FALSE(wall->ActiveSelf());
    EXPECT_FALSE(both->ActiveSelf());
}

TEST_F(EnableObjectsOnMiniGameCompletedTest, WithoutAStarterItSaysSoAndSwitchesNothing) {
    // No dormant scope here, so the component wakes as it is added and the error is already logged
    // on the next line.
    world.CreateGameObject("Lonely")->AddComponent<EnableObjectsOnMiniGameCompleted>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lonely has no mini-game starter"));
}

}  // namespace
}  // namespace game
