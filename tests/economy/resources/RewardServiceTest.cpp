/*
 * Checks that rewards handed over as packs or as holders reach a real inventory with the right
 * counts. GrantRewards turns packs into holders, adds them to the inventory, returns them and
 * announces them through OnRewardGranted, while GenerateRewards only builds the holders. The tests
 * therefore compare the returned holders, the inventory stock and the sizes collected in
 * announced. Idle coins follow a fixed formula and can be checked exactly, whereas random rewards
 * are checked by totals and bounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "economy/resources/RewardService.h"
#include "engine/core/Log.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/inventory/Inventory.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/EconomyTestDoubles.h"

namespace game {
namespace {

using test_support::QuietAnalytics;

using economy_test::FirstTool;
using economy_test::QuietCurrencyEvents;

// Pays one coin per ten seconds, rounded down by integer division: 3600 seconds give 360 coins and
// 9 seconds give none.
struct FixedIdleCoins : IIdleCoinsCalculator {
    int CalculateIdleCoinsLoot(int seconds) override { return seconds / 10; }
};

int Sum(const ItemHolders& holders) {
    return std::accumulate(holders.begin(), holders.end(), 0,
                           [](int sum, const auto& holder) { return sum + holder->count; });
}

// Rewards granted into a real inventory and factory over the shipped configuration.
class RewardFixture : public ::testing::Test {
protected:
    // Members are built before this body runs, so the inventory, factory and reward service
    // already exist when Load is called. The inventory is initialized only after the load, and the
    // subscription is in place before a test grants anything.
    RewardFixture() {
        configs.service.Load();
        inventory.InitializeAsync().Forget();
        rewards.OnRewardGranted().Subscribe(
            [this](const ItemHolders& granted) { announced.push_back(granted.size()); });
    }
    std::shared_ptr<const ResourceBaseConfig> Resource(const std::string& key) {
        return configs.service.GetResourceBaseConfig(key);
    }
    std::shared_ptr<ResourcePack> Pack(const std::string& key, int amount) {
        auto pack = std::make_shared<ResourcePack>();
        pack->amount = amount;
        pack->resource = engine::AssetRef<ResourceBaseConfig>(key, Resource(key));
        return pack;
    }
    // Adds up the stock of every scrap the database lists, because a random draw has no single key
    // that could be checked.
    int ScrapHeld() {
        int sum = 0;
        for (const MaterialResourceConfig* scrap :
             configs.service.Database()->GetAllScrapResources()) {
            sum += inventory.GetResource(scrap->key)->Amount();
        }
        return sum;
    }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    QuietAnalytics analytics;
    QuietCurrencyEvents currencyEvents;
    FirstTool tool;
    FixedIdleCoins idleCoins;
    test_support::QuietItemsFactory uniqueItems;
    // Members are initialized in declaration order: the inventory takes the objects above it, and
    // rewards takes the inventory and factory.
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
    EquipmentFactory factory{configs.service};
    RewardService rewards{configs.service, inventory, factory, idleCoins};
    std::vector<std::size_t> announced;
};

TEST_F(RewardFixture, RandomScrapAsAPackOrAHolderIsDrawnIntoHoldersThatSumToItsCount) {
    const ItemHolders fromPack =
        rewards.GrantRewards(ItemPacks{Pack("material_scrap_random", 3)}, "reward");
    EXPECT_EQ(Sum(fromPack), 3);
    EXPECT_GE(fromPack.size(), 1u);
    // Three pieces may come back in one, two or three holders depending on the draw, so only their
    // sum is exact.
    EXPECT_LE(fromPack.size(), 3u);
    auto holder = std::make_shared<ResourceHolder>();
    holder->key = "material_scrap_random";
    holder->count = 2;
    EXPECT_EQ(Sum(rewards.GrantRewards(ItemHolders{holder}, "reward")), 2);
    // 3 from the pack plus 2 from the holder.
    EXPECT_EQ(ScrapHeld(), 5);
    // The random key only asks for a draw; it must not be stocked itself.
    EXPECT_EQ(inventory.GetResource("material_scrap_random")->Amount(), 0);
}

TEST_F(RewardFixture, EquipmentRewardsAddAPiecePerCount) {
    auto random = std::make_shared<RandomEquipmentPack>();
    random->amount = 2;
    random->itemType = ItemType::None;
    const ItemHolders given = rewards.GrantRewards(ItemPacks{random}, "reward");
    // An amount of 2 becomes two holders of count 1, not one holder of count 2, and each adds its
    // own inventory item.
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0]->count, 1);
    EXPECT_EQ(inventory.Items().size(), 2u);

    auto fixed = std::make_shared<EquipmentPack>();
    fixed->amount = 2;
    // Picked by position, so reordering the configured equipment changes which piece is granted.
    // The check below only counts pieces.
    const auto& shotgun = configs.service.Database()->equipment.back();
    fixed->config = shotgun;
    fixed->qualityGrade = {ItemQuality::Great, Grade::GradeI};
    rewards.GrantRewards(ItemPacks{fixed}, "reward");
    EXPECT_EQ(inventory.Items().size(), 4u) << "what a reward shows is what it gives";
}

TEST_F(RewardFixture, IdleLootGivesOneCoinHolderAndEmptyGrantsAreStillAnnounced) {
    auto idle = std::make_shared<IdleLootPack>();
    idle->seconds = 3600;
    // Generating shows a count of 0 for idle loot; the 360 coins appear only in the granted
    // holder.
    EXPECT_EQ(rewards.GenerateRewards(ItemPacks{idle})[0]->count, 0);
    const ItemHolders given = rewards.GrantRewards(ItemPacks{idle}, "scavengers");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0]->count, 360);
    EXPECT_EQ(inventory.GetResource("currency_coins")->Amount(), 360);
    EXPECT_TRUE(rewards.GrantRewards(ItemPacks{}, "nothing").empty());
    // One entry per grant, holding its number of holders: 1 for the idle loot, 0 for the empty
    // list. The GenerateRewards call added no entry.
    EXPECT_EQ(announced, (std::vector<std::size_t>{1, 0}));
}

TEST_F(RewardFixture, GeneratingChangesNothingAndBadSlotsAreSkippedNamed) {
    rewards.GenerateRewards(ItemPacks{Pack("Wood", 4)});
    EXPECT_EQ(inventory.GetResource("Wood")->Amount(), 0);

    auto unknown = std::make_shared<ResourceHolder>();
    unknown->key = "Unobtainium";
    unknown->count = 1;
    auto zero = std::make_shared<ResourceHolder>();
    // The count is left unset, and the log check below relies on it starting at 0.
    zero->key = "Wood";
    auto wood = std::make_shared<ResourceHolder>();
    wood->key = "Wood";
    wood->count = 4;
    // Only the last of the four slots is usable; each bad one is logged and passed over without
    // stopping the slots after it.
    const ItemHolders given =
        rewards.GrantRewards(ItemHolders{unknown, nullptr, zero, wood}, "reward");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(inventory.GetResource("Wood")->Amount(), 4);
    EXPECT_TRUE(log.Contains("\"Unobtainium\" is unknown"));
    EXPECT_TRUE(log.Contains("empty reward slot"));
    EXPECT_TRUE(log.Contains("count 0 is skipped"));

    struct Strange : ItemPack {
        bool Equals(const ItemPack&) const override { return false; }
        std::size_t Hash() const override { return 0; }
    };
    // A pack type the service does not recognise gives a default CustomItemData and a log line.
    EXPECT_EQ(rewards.ParseReward(Strange{}), CustomItemData{});
    EXPECT_TRUE(log.Contains("RewardDialog: Unsupportable reward"));
    const CustomItemData woodData = rewards.ParseReward(*Pack("Wood", 3));
    EXPECT_EQ(woodData.key, "Wood");
    EXPECT_EQ(woodData.count, 3);
    EXPECT_EQ(woodData.icon, Resource("Wood")->sprite);
}

}  // namespace
}  // namespace game
