/*
 * Checks that the stock turns the inventory's added and removed events into one change event
 * carrying the key, and that it lists keys from the saved record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/inventory/ResourceStock.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/support/FakeInventory.h"
#include "tests/support/FakeSaveDataService.h"

namespace game {
namespace {

using ::testing::ElementsAre;

TEST(ResourceStock, RelaysGainsAndSpendsByKeyAndListsTheSavedStockInOrder) {
    test_support::FakeInventory inventory;
    test_support::FakeSaveDataService saves;
    auto record = saves.LoadData<InventorySaveData>();
    // Metal is saved first while Wood changes first below, so the two expected orders differ and
    // cannot be mistaken for each other.
    record->collectedResources.emplace_back("Metal", 3, false);
    record->collectedResources.emplace_back("Wood", 12, false);
    ResourceStock stock(inventory, saves);
    std::vector<std::string> changed;
    stock.OnResourceChanged().Subscribe([&](const std::string& key) { changed.push_back(key); });

    // These are separate objects holding the amounts after the change: 12 + 5 for Wood and 3 - 2
    // for Metal.
    Resource wood("Wood", 17);
    Resource metal("Metal", 1);
    inventory.added.Raise(wood, 5);
    inventory.removed.Raise(metal, -2);

    EXPECT_THAT(changed, ElementsAre("Wood", "Metal"));
    EXPECT_THAT(stock.CollectedKeys(), ElementsAre("Metal", "Wood"));
    EXPECT_EQ(stock.AmountOf("no_such_resource"), 0);
}

}  // namespace
}  // namespace game
