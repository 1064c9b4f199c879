/*
 * Exercises the chest and unique-item registries in a real world, with fakes bound in a container
 * around them. A loot item placed through the fixture is injected from that container, so its
 * registration, waypoint calls and save writes can be read back from the fakes. Chests take the
 * shorter path: tests place them and pass them by hand to a chest registry that is not bound in
 * the container.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "expeditions/chests/WorldChest.h"
#include "expeditions/chests/WorldGambleChest.h"
#include "expeditions/registries/ChestRegistryService.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/registries/UniqueItemRegistryService.h"
#include "foundation/scenes/Scene.h"
#include "support/WaypointManagerStub.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/expeditions/ui/RunEndRig.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {
namespace {

// Knows only collected unique items and destroyed objects.
class FakeWorldObjects final : public IWorldObjectsSaveService {
public:
    engine::Event<>& OnChestOpen() override { return chestOpen; }
    void RemoveFromDestroyedResources(const std::string&) override {}
    void UpdateDamagedResource(const std::string&, int) override {}
    // Duplicates are kept, so comparing the whole vector with a single guid also proves that the
    // item was reported just once.
    void AddToDestroyedResources(const std::string& guid) override { destroyed.push_back(guid); }
    bool IsDestroyedResource(const std::string&) override { return false; }
    // Reads the same list that AddUniqueItemToCollected fills, so seeding that list before an item
    // is placed looks to the item like an earlier pick-up.
    bool IsUniqueItemCollected(const std::string& guid) override {
        return std::ranges::find(collected, guid) != collected.end();
    }
    bool IsNpcSaved(const std::string&) override { return false; }
    void AddUniqueItemToCollected(const std::string& guid) override { collected.push_back(guid); }
    void AddToOpenChests(const std::string&) override {}
    void RemoveFromOpenChests(const std::string&) override {}
    bool IsChestOpened(const std::string&) override { return false; }
    std::optional<int> GetResourceHealth(const std::string&) override { return std::nullopt; }

    std::vector<std::string> destroyed;
    std::vector<std::string> collected;
    engine::Event<> chestOpen;
};

class RecordingWaypoints final : public test_support::WaypointManagerStub {
public:
    void AddWaypoint(const std::string& tag, engine::Transform*, WaypointType,
                     std::shared_ptr<const engine::Sprite>, bool) override {
        // Only the kind of call, the tag and the order are kept, which is what the waypoint
        // expectations compare.
        calls.push_back("add " + tag);
    }
    void RemoveWaypoint(const std::string& tag, bool) override { calls.push_back("remove " + tag); }
    // The recorder is bound as the provider and answers with itself, so a caller that goes through
    // the provider ends up in the methods above.
    IWaypointManager* WaypointManager() override { return this; }
    std::vector<std::string> calls;
};

class Registries : public ::testing::Test {
protected:
    Registries() {
        // The bound instances are fixture members, so a test seeds and reads the very objects that
        // injected code works on.
        container.Bind<IWorldObjectsSaveService>().To<FakeWorldObjects>().FromInstance(saves);
        container.Bind<IResourceCollecting>().To<run_end_test::FakeCollecting>().FromInstance(
            collecting);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        container.Bind<IWaypointManagerProvider>().To<RecordingWaypoints>().FromInstance(waypoints);
        container.Bind<IUniqueItemRegistryService>().To<UniqueItemRegistryService>().FromInstance(
            items);
        container.Build();
    }

    template <typename T>
    T& Place(const std::string& name, engine::Vector3 at) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform()->SetPosition(at);
        return *object->AddComponent<T>();
    }

    LootUniqueItem& PlaceItem(const std::string& id) {
        engine::GameObject* object = world.CreateGameObject(id);
        LootUniqueItem* item = nullptr;
        {
            // The guard covers adding the component, setting its id and injecting it, and ends
            // with this block. Callers rely on the item having finished its start-up by the time
            // it is returned: they check at once that it is registered, or already deactivated.
            const auto dormant = world.Dormant();
            item = object->AddComponent<LootUniqueItem>();
            item->Id = id;
            container.Instantiator().InjectGameObject(*object);
        }
        return *item;
    }

    // Members are destroyed in reverse order, so the world outlives the container, the fakes and
    // both registries.
    engine::World world;
    engine::DiContainer container;
    config_test::ServiceRig configs;
    run_end_test::FakeCollecting collecting;
    FakeWorldObjects saves;
    RecordingWaypoints waypoints;
    UniqueItemRegistryService items;
    ChestRegistryService chests;
};

TEST_F(Registries, ARepeatedRegistrationKeepsOneEntryAndRaisesOnce) {
    auto& chest = Place<WorldChest>("chest", {});
    int registered = 0;
    const engine::ScopedSubscription counting(chests.OnWorldChestRegistered(),
                                              [&](WorldChest&) { ++registered; });
    chests.Register(chest);
    chests.Register(chest);
    EXPECT_EQ(chests.WorldChests().size(), 1u);
    EXPECT_EQ(registered, 1);

    int unregistered = 0;
    const engine::ScopedSubscription removing(chests.OnWorldChestUnregistered(),
                                              [&](WorldChest&) { ++unregistered; });
    chests.Unregister(chest);
    // The second call finds no entry, so the counter must stay at 1.
    chests.Unregister(chest);
    EXPECT_EQ(unregistered, 1);
    EXPECT_FALSE(chests.HasAnyChest());
}

TEST_F(Registries, OnATieTheWorldChestBeatsTheGambleChestAndTheCloserOneWins) {
    auto& gamble = Place<WorldGambleChest>("gamble", {3, 0, 0});
    auto& chest = Place<WorldChest>("chest", {0, 3, 0});
    chests.Register(gamble);
    chests.Register(chest);
    // Both chests are 3 units from the origin and the gamble chest was registered first, so
    // neither distance nor order of registration can explain the result.
    EXPECT_EQ(chests.GetClosestChestTransformTo({}), chest.transform());

    auto& nearer = Place<WorldGambleChest>("nearer", {0, 0, 2});
    chests.Register(nearer);
    // At 2 units against 3 the gamble chest wins: the kind of chest decides only between equal
    // distances.
    EXPECT_EQ(chests.GetClosestChestTransformTo({}), nearer.transform());
}

TEST_F(Registries, EntriesWhoseObjectsAreGoneAreSkipped) {
    auto& chest = Place<WorldChest>("chest", {1, 0, 0});
    chests.Register(chest);
    chest.gameObject()->Destroy();
    // The chest was destroyed without being unregistered, so its entry still counts here, while
    // the distance search skips it and, with no other candidate, returns null.
    EXPECT_TRUE(chests.HasAnyChest());
    EXPECT_EQ(chests.GetClosestChestTransformTo({}), nullptr);
}

TEST_F(Registries, AUniqueItemRegistersWithAWaypointWhileEnabledAndIsRememberedOncePicked) {
    // The waypoint steps wait for a ready scene.
    world.CreateGameObject("Scene")->AddComponent<Scene>()->Init();
    // The id doubles as the waypoint tag and as the guid in both save lists, which is why one
    // string appears in all the expectations below.
    LootUniqueItem& item = PlaceItem("item-1");
    ASSERT_EQ(items.UniqueItems().size(), 1u);
    EXPECT_EQ(items.GetClosestUniqueItemTo({}), &item);

    item.PickUp();
    EXPECT_EQ(saves.collected, std::vector<std::string>{"item-1"});
    EXPECT_EQ(saves.destroyed, std::vector<std::string>{"item-1"});
    EXPECT_FALSE(item.gameObject()->ActiveSelf());
    EXPECT_FALSE(items.HasAnyUniqueItem());
    // The pick-up deactivates the item, which removes its waypoint once.
    EXPECT_EQ(waypoints.calls, (std::vector<std::string>{"add item-1", "remove item-1"}));
}

TEST_F(Registries, AUniqueItemCollectedInAnEarlierRunIsDeactivatedAtInit) {
    // Has to be seeded before PlaceItem, because the item looks itself up while that call is still
    // running.
    saves.collected = {"item-1"};
    LootUniqueItem& item = PlaceItem("item-1");
    EXPECT_FALSE(item.gameObject()->ActiveSelf());
    EXPECT_FALSE(items.HasAnyUniqueItem());
}

}  // namespace
}  // namespace game
