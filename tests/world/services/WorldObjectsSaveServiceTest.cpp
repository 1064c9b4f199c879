/*
 * Checks that world changes land in the right save record. The fixture's MapSaves is shared: the
 * service writes to it, and the tests read the result back through the service or straight from
 * the records. Damage, destroyed objects and opened chests go to the record of the map type set in
 * saves, while unique items and saved NPCs sit in records that no map switch affects.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/contracts/world/MapType.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/MapSaveData.h"
#include "tests/world/MapSaves.h"
#include "world/services/WorldObjectsSaveService.h"

namespace game {
namespace {

using world_test::MapSaves;

class WorldObjectsSaveServiceTest : public ::testing::Test {
protected:
    // Reads the camp's record whatever saves.mapType holds. Tests that never set the map type rely
    // on it starting as CampHub.
    MapSaveData& Camp() { return saves.Map(MapType::CampHub); }

    MapSaves saves;
    // Declared after saves because its initialiser uses it, and members are built in declaration
    // order.
    WorldObjectsSaveService service{saves};
};

constexpr const char* kPile = "5b1f2e0a-0c4e-4c7e-9d51-3a1f6a2b7c01";

TEST_F(WorldObjectsSaveServiceTest, DamageIsKeptOncePerResourceUntilItIsDestroyed) {
    service.UpdateDamagedResource(kPile, 40);
    // The number is the health left, not the damage dealt: after 40 and then 25 the stored value
    // is 25, in the same single entry.
    service.UpdateDamagedResource(kPile, 25);
    ASSERT_EQ(Camp().damagedResources.size(), 1U);
    EXPECT_EQ(service.GetResourceHealth(kPile), 25);
    EXPECT_FALSE(service.IsDestroyedResource(kPile));

    // Health 0 moves the id from the damaged list to the destroyed one, so its health then reads
    // as nullopt rather than 0.
    service.UpdateDamagedResource(kPile, 0);
    EXPECT_EQ(service.GetResourceHealth(kPile), std::nullopt);
    EXPECT_TRUE(Camp().damagedResources.empty());
    EXPECT_TRUE(service.IsDestroyedResource(kPile));
    EXPECT_EQ(Camp().destroyedObjects, std::vector<std::string>{kPile});
}

// A resource that was never damaged and is killed outright (or overkilled) goes straight to the
// destroyed list, once.
TEST_F(WorldObjectsSaveServiceTest, AKillWithoutEarlierDamageOnlyMarksTheResourceDestroyed) {
    // Both passes use one fixture, so at -7 the pile is already listed from the pass at 0, and the
    // one-element list shows that no duplicate was added.
    for (int health : {0, -7}) {
        SCOPED_TRACE(health);
        service.UpdateDamagedResource(kPile, health);
        EXPECT_TRUE(Camp().damagedResources.empty());
        EXPECT_EQ(Camp().destroyedObjects, std::vector<std::string>{kPile});
    }
    service.RemoveFromDestroyedResources(kPile);
    EXPECT_FALSE(service.IsDestroyedResource(kPile));
}

TEST_F(WorldObjectsSaveServiceTest, AChestOpensOnceAndHandlersStillHearItClosed) {
    int raised = 0;
    // Starts as true so that the check below also fails if the handler never runs.
    bool openedDuringEvent = true;
    const engine::ScopedSubscription opened(service.OnChestOpen(), [&] {
        ++raised;
        openedDuringEvent = service.IsChestOpened(kPile);
    });
    service.AddToOpenChests(kPile);
    service.AddToOpenChests(kPile);
    EXPECT_EQ(raised, 1);
    // The event is raised before the chest is recorded, so a handler can still tell a first
    // opening by asking IsChestOpened.
    EXPECT_FALSE(openedDuringEvent);
    EXPECT_EQ(Camp().openedChests, std::vector<std::string>{kPile});
    service.RemoveFromOpenChests(kPile);
    EXPECT_FALSE(service.IsChestOpened(kPile));
}

TEST_F(WorldObjectsSaveServiceTest, EachMapTypeKeepsItsOwnWorldObjects) {
    service.AddToDestroyedResources(kPile);
    service.UpdateDamagedResource("other", 12);
    // Changing the type redirects the same service to another record; nothing is copied over or
    // lost, as the switch back shows.
    saves.mapType = MapType::AirportHub;
    EXPECT_FALSE(service.IsDestroyedResource(kPile));
    EXPECT_EQ(service.GetResourceHealth("other"), std::nullopt);
    saves.mapType = MapType::CampHub;
    EXPECT_TRUE(service.IsDestroyedResource(kPile));
}

// Unique items and saved NPCs are the whole game's, whatever the map.
TEST_F(WorldObjectsSaveServiceTest, UniqueItemsAndSavedNpcsHoldAcrossMaps) {
    service.AddUniqueItemToCollected("axe");
    service.AddUniqueItemToCollected("axe");
    // Written straight into the record; the service sees it without any further save call.
    saves.LoadData<GameSaveDataV2>()->savedNpcs.push_back("npc");
    saves.mapType = MapType::TutorialZone;
    EXPECT_TRUE(service.IsUniqueItemCollected("axe"));
    EXPECT_EQ(saves.LoadData<InventorySaveData>()->collectedUniqueItemsIds.size(), 1U);
    EXPECT_TRUE(service.IsNpcSaved("npc"));
    EXPECT_FALSE(service.IsNpcSaved("other"));
}

}  // namespace
}  // namespace game
