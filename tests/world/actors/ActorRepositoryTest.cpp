#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/PendingWorldServices.h"

namespace game {
namespace {

// The registering stand-in the artifacts reach their owners through.
TEST(ActorRepository, FindsWhatIsRegisteredWhileItLivesAndOnlyItsOwnUnregisterRemovesIt) {
    engine::LogCapture log;
    engine::World world;
    engine::GameObject* first = world.CreateGameObject("First");
    engine::GameObject* second = world.CreateGameObject("Second");
    pending::ActorRepositoryService repository;

    repository.Register("actor", *first);
    EXPECT_EQ(repository.Get("actor"), first);
    repository.Register("actor", *second);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Actor with id actor is registered again"));
    EXPECT_EQ(repository.Get("actor"), second);
    repository.Unregister("actor", *first);
    EXPECT_EQ(repository.Get("actor"), second) << "a stale unregister leaves the newer";

    second->Destroy();
    EXPECT_EQ(repository.Get("actor"), nullptr) << "a destroyed object is not handed out";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Actor with id actor not found in repository"));
}

}  // namespace
}  // namespace game
