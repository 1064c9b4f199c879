/*
 * Checks three helpers behind the map buttons: whether a boss fight can be announced, which level
 * holds the next unique item to collect, and which items a repair dialog still needs. Each one
 * works on data or doubles passed in by the test, so no scene or button is built.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/balance/BossesBalance.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "expeditions/map/buttons/BossFightNotice.h"
#include "expeditions/map/buttons/RepairUniqueItems.h"
#include "expeditions/map/buttons/UniqueItemExpeditionTarget.h"
#include "tests/expeditions/map/MapDoubles.h"

namespace {

using Zone = game::ExpeditionZoneName;

// With the default balance 5 gas and 1 token are enough. Each of the last three rows takes away
// one condition, so none of them can be dropped from the check unnoticed.
TEST(BossFightNotice, NeedsTheFirstBossOpenAndTheGasAndTokensOfAFight) {
    const struct {
        bool firstBossOpen;
        int gas;
        int tokens;
        bool active;
    } cases[] = {
        {true, 5, 1, true},
        {true, 4, 1, false},
        {true, 5, 0, false},
        {false, 5, 1, false},
    };
    for (const auto& c : cases) {
        map_test::Checkpoints checkpoints;
        if (c.firstBossOpen) {
            checkpoints.done.insert("FIRST_BOSS_OPEN");
        }
        map_test::HeldInventory inventory;
        inventory.Hold("Gas", c.gas);
        inventory.Hold("BossToken", c.tokens);
        EXPECT_EQ(game::BossFightNotice::IsActive(checkpoints, inventory, game::BossesBalance{}),
                  c.active)
            << c.gas << " gas, " << c.tokens << " tokens";
    }
}

// Sets only the key, which is what the zones double and the template lookup go by.
std::shared_ptr<const game::ResourceBaseConfig> ResourceNamed(const std::string& key) {
    auto config = std::make_shared<game::ResourceConfig>();
    config->key = key;
    return config;
}

TEST(UniqueItemExpeditionTarget, LeadsToTheLevelOfTheFirstItemNotCollected) {
    map_test::ConfiguredZones zones;
    zones.itemLevels["Photo"] = {Zone::VacationDistrict, 1};
    zones.itemLevels["Key"] = {Zone::ShoppingMall, 2};
    zones.reached = {Zone::VacationDistrict};
    std::set<std::string> collected = {"a"};
    // The predicate reads collected by reference, so adding an id later changes the target's
    // answers without building a new one. The zones are handed in with each call, so a newly
    // reached zone counts at once.
    const game::UniqueItemExpeditionTarget target(
        {{"a", ResourceNamed("Photo")}, {"b", ResourceNamed("Key")}},
        [&](const std::string& id) { return collected.contains(id); });

    EXPECT_EQ(target.FirstNonCollectedKey(), "Key");
    EXPECT_EQ(target.Level(zones), game::SpecificExpedition(Zone::ShoppingMall, 2));
    EXPECT_FALSE(target.IsAvailable(zones)) << "its zone is not reached: progress further";
    zones.reached.insert(Zone::ShoppingMall);
    EXPECT_TRUE(target.IsAvailable(zones));

    collected.insert("b");
    EXPECT_TRUE(target.AreAllItemsCollected());
    EXPECT_TRUE(target.IsAvailable(zones)) << "all collected counts as available";
}

// Available does not mean that there is a level: HasLevel is false here while IsAvailable is true,
// so the two need separate checks.
TEST(UniqueItemExpeditionTarget, AnItemNoLevelHoldsHasNoLevelToLeadTo) {
    map_test::ConfiguredZones zones;
    const game::UniqueItemExpeditionTarget target({{"a", ResourceNamed("Photo")}},
                                                  [](const std::string&) { return false; });

    EXPECT_FALSE(target.HasLevel(zones));
    EXPECT_TRUE(target.IsAvailable(zones));
    // With no items there is nothing to ask the empty predicate, and the answer is that all are
    // collected.
    EXPECT_TRUE(game::UniqueItemExpeditionTarget({}, {}).AreAllItemsCollected());
}

// The repair dialog's open rows in order; a done row and a material (a key no template grants)
// drop out, the latter quietly, as a dialog may list materials beside unique items.
TEST(RepairUniqueItems, TakesTheItemsOfTheOpenRowsAndSkipsKeysWithoutATemplate) {
    const game::UniqueItemTemplate photo{"a", ResourceNamed("Photo")};
    const game::UniqueItemTemplate key{"b", ResourceNamed("Key")};
    const game::UniqueItemTemplate ring{"c", ResourceNamed("Ring")};
    const std::map<std::string, const game::UniqueItemTemplate*> templates = {
        {"Photo", &photo}, {"Key", &key}, {"Ring", &ring}};
    engine::LogCapture log;

    const std::vector<game::UniqueItemTemplate> items =
        game::RepairUniqueItems({{"Photo", true}, {"Key", false}, {"Wood", false}, {"Ring", false}},
                                [&](const std::string& resource) {
                                    // Gives null for a key without a template, as for Wood, and
                                    // that row is then left out.
                                    const auto found = templates.find(resource);
                                    return found != templates.end() ? found->second : nullptr;
                                });

    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].id, "b");
    EXPECT_EQ(items[1].id, "c");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Wood"));
}

}  // namespace
