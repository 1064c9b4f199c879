#include <gtest/gtest.h>

#include "config/records/ExpeditionConfigs.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "tests/expeditions/zones/UniqueItemTemplate.h"

namespace zones_test {
namespace {

using namespace game;

TEST(LevelUniqueItems, ReadsEachItemsIdAndResourceInOrderAndSkipsOnesWithoutId) {
    const auto compass = UniqueResource("lost_compass");
    const auto map = UniqueResource("torn_map");
    ExpeditionLevelConfigEditor level;
    level.itemsToCollect = {
        engine::AssetRef<engine::Template>("compass", UniqueItemTemplate("id-1", compass)),
        engine::AssetRef<engine::Template>("nameless", UniqueItemTemplate("", compass)),
        engine::AssetRef<engine::Template>("unresolved"),
        engine::AssetRef<engine::Template>("map", UniqueItemTemplate("id-2", map))};

    const auto items = LevelUniqueItems(level);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "id-1");
    EXPECT_EQ(items[0].resource, compass);
    EXPECT_EQ(items[1].id, "id-2");
    EXPECT_EQ(items[1].resource->key, "torn_map");
}

}  // namespace
}  // namespace zones_test
