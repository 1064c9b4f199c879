/*
 * Checks how a list of reward packs becomes a list of tiles. The helpers build packs in memory,
 * and PlanLimitedRewardTiles receives KeyOf as the function that tells it which resource a pack
 * holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/ItemPacks.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/ResourcePack.h"
#include "expeditions/bosses/LimitedRewardTiles.h"

namespace {

using game::ItemPack;
using Packs = std::vector<std::shared_ptr<const ItemPack>>;

// The reference is built with its config already in it, so KeyOf can read the key back through
// Get() without any loading.
std::shared_ptr<const ItemPack> Resource(const std::string& key, int amount) {
    auto config = std::make_shared<game::ResourceConfig>();
    config->key = key;
    auto pack = std::make_shared<game::ResourcePack>();
    pack->resource = engine::AssetRef<game::ResourceBaseConfig>(key, config);
    pack->amount = amount;
    return pack;
}

std::shared_ptr<const ItemPack> Equipment() {
    auto pack = std::make_shared<game::EquipmentPack>();
    pack->amount = 1;
    return pack;
}

std::string KeyOf(const game::ResourcePack& pack) {
    // A reference without a config yields an empty key, so a null config is not dereferenced.
    return pack.resource.Get() != nullptr ? pack.resource.Get()->key : std::string();
}

// Difficulties 1 to 3 of a boss, each listing the same pack once.
TEST(LimitedRewardTiles, OneResourceListedByEveryDifficultyIsOneTileWithTheirCount) {
    // These are three separate packs with equal keys, so merging has to go by key and not by
    // pointer. The result counts packs: 3, not the 15 that the amounts add up to.
    const Packs packs = {Resource("DogTag", 5), Resource("DogTag", 5), Resource("DogTag", 5)};

    const auto tiles = game::PlanLimitedRewardTiles(packs, KeyOf);

    ASSERT_EQ(tiles.size(), 1U);
    EXPECT_EQ(tiles[0].maxAmount, 3);
    EXPECT_EQ(tiles[0].pack, packs[0]) << "the first pack is the one shown and counted";
}

TEST(LimitedRewardTiles, KeepPackOrderGiveEquipmentATileEachAndSkipOtherKinds) {
    // Six packs give four tiles: the DogTags at 0 and 5 share the first tile, each equipment pack
    // gets its own, Gem gets one, and the random material is skipped.
    const Packs packs = {
        Resource("DogTag", 5), Equipment(), std::make_shared<game::RandomMaterialPack>(),
        Resource("Gem", 1),    Equipment(), Resource("DogTag", 10)};

    const auto tiles = game::PlanLimitedRewardTiles(packs, KeyOf);

    ASSERT_EQ(tiles.size(), 4U);
    EXPECT_FALSE(tiles[0].equipment);
    EXPECT_EQ(tiles[0].maxAmount, 2) << "same resource, whatever the amount";
    EXPECT_TRUE(tiles[1].equipment);
    EXPECT_EQ(tiles[2].pack, packs[3]);
    EXPECT_TRUE(tiles[3].equipment);
    EXPECT_EQ(tiles[3].maxAmount, 1);
}

}  // namespace
