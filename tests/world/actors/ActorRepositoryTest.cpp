/*
 * Checks how the actor repository maps an id to a scene object when ids are registered twice,
 * removed twice or left behind by a destroyed object. Refusals and misses show up as logged errors
 * and null results, so the tests read the log as well as the returned pointer. The log is cleared
 * between steps, since an old message would satisfy a later check.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/actors/ActorRepositoryService.h"

namespace game {
namespace {

class ActorRepositoryTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    engine::World world;
    // These initializers use the world, so it has to be declared above them.
    engine::GameObject* first = world.CreateGameObject("First");
    engine::GameObject* second = world.CreateGameObject("Second");
    ActorRepositoryService repository;

    bool NotFoundLogged() {
        return log.Contains(engine::LogLevel::Error, "Actor with id actor not found in repository");
    }
};

TEST_F(ActorRepositoryTest, KeepsTheFirstObjectAndARefusedDuplicatesDeathKeepsItReachable) {
    repository.Register("actor", *first);
    repository.Register("actor", *second);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Actor with id actor already exists in repository"));
    EXPECT_EQ(repository.Get("actor"), first);

    // Unregister takes the object along with the id, and that is how the repository can tell the
    // refused second object from the one it holds.
    repository.Unregister("actor", *second);
    EXPECT_EQ(repository.Get("actor"), first)
        << "the refused duplicate's unregister removes nothing";
    EXPECT_FALSE(NotFoundLogged());
}

TEST_F(ActorRepositoryTest, AnUnregisteredOrDestroyedActorIsNotFoundLogged) {
    repository.Register("actor", *first);
    repository.Unregister("actor", *first);
    EXPECT_EQ(repository.Get("actor"), nullptr);
    EXPECT_TRUE(NotFoundLogged());

    log.Clear();
    repository.Unregister("actor", *first);
    EXPECT_TRUE(NotFoundLogged()) << "unregistering what is not there";

    log.Clear();
    repository.Register("actor", *second);
    // Destroyed without being unregistered, so the entry is still there and the repository itself
    // has to notice that its object is dead.
    second->Destroy();
    EXPECT_EQ(repository.Get("actor"), nullptr) << "a destroyed object is not handed out";
    EXPECT_TRUE(NotFoundLogged());
    // No Unregister comes first: a live object under this id would have been kept and the new one
    // refused, but a dead one is replaced.
    repository.Register("actor", *first);
    EXPECT_EQ(repository.Get("actor"), first) << "a dead entry does not block a new object";
}

}  // namespace
}  // namespace game
