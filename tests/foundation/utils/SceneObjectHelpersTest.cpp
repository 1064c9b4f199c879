/*
 * Checks helpers that destroy the objects carrying a list of components, tell a destroyed
 * reference from one never set, and switch a list of objects on or off. Each test builds its own
 * world and holds what it made through engine::Ref, which can still be asked about an object after
 * that object is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "foundation/utils/SceneObjectHelpers.h"

namespace game {
namespace {

class Marker : public engine::Component {};

TEST(SceneObjectHelpers, DestroysCarriersAndTellsDestroyedFromMissing) {
    engine::World world;
    std::vector<engine::Ref<Marker>> markers;
    for (const char* name : {"a", "b"}) {
        markers.emplace_back(world.CreateGameObject(name)->AddComponent<Marker>());
    }
    engine::GameObject* parent = world.CreateGameObject("parent");
    engine::GameObject* child = world.CreateGameObject("child", *parent->transform());
    markers.emplace_back(parent->AddComponent<Marker>());
    markers.emplace_back(child->AddComponent<Marker>());  // already gone with its parent
    markers.emplace_back(nullptr);
    const engine::Ref<Marker> survivor(world.CreateGameObject("c")->AddComponent<Marker>());

    EXPECT_FALSE(Extensions::IsEngineObjectNull(markers[0]));
    Extensions::DestroyGameObjects(markers);

    // Destroying leaves the five entries in place: the list then holds dead references and is no
    // shorter.
    EXPECT_EQ(markers.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Extensions::IsEngineObjectNull(markers[i])) << i;
    }
    // A reference that was never set is not reported as destroyed, so false here does not mean
    // that an object exists.
    EXPECT_FALSE(Extensions::IsEngineObjectNull(markers[4]));
    EXPECT_FALSE(Extensions::IsEngineObjectNull(survivor));
    EXPECT_TRUE(survivor.Alive());
}

TEST(SceneObjectHelpers, SetAllActiveSwitchesLiveObjectsAndSkipsGoneOnes) {
    engine::World world;
    engine::GameObject* kept = world.CreateGameObject("kept");
    engine::GameObject* gone = world.CreateGameObject("gone");
    const std::vector<engine::Ref<engine::GameObject>> objects{
        engine::Ref<engine::GameObject>(kept), engine::Ref<engine::GameObject>(gone),
        engine::Ref<engine::GameObject>(nullptr)};
    gone->Destroy();

    Extensions::SetAllActive(objects, false);
    EXPECT_FALSE(kept->ActiveSelf());
    Extensions::SetAllActive(objects, true);
    EXPECT_TRUE(kept->ActiveSelf());
}

}  // namespace
}  // namespace game
