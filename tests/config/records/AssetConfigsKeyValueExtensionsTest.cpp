/*
 * Exercises the helpers that treat a list of key and asset-list pairs like a map. Keys need not be
 * unique in that list, so the fixture repeats one, and the tests check both the group that should
 * change and the later one that should not. The fixture is built anew for each test, which is why
 * fixed positions such as groups[1] can be relied on.
 */
#include <gtest/gtest.h>

#include "config/records/AssetConfigsKeyValueExtensions.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using namespace AssetConfigsKeyValueExtensions;

ConfigAsset Asset(const std::string& key) {
    return ConfigAsset(key);
}

// Dereferences members without a check, so call it only for a key that has a group; a lookup that
// should find nothing is compared with nullptr instead.
std::vector<std::string> Keys(const std::vector<ConfigAsset>* members) {
    std::vector<std::string> keys;
    for (const ConfigAsset& member : *members) {
        keys.push_back(member.Key());
    }
    return keys;
}

// Two groups under one key: every operation must act on the first only.
class AssetConfigsKeyValueExtensionsTest : public ::testing::Test {
protected:
    ConfigGroups groups{{"boss_config", {Asset("a"), Asset("b"), Asset("a")}},
                        {"boss_config", {Asset("z")}},
                        {"Boss_Config", {Asset("y")}}};
};

TEST_F(AssetConfigsKeyValueExtensionsTest, LookupsMatchTheExactKeyAndTakeTheFirstGroup) {
    EXPECT_TRUE(ContainsKey(groups, "boss_config"));
    EXPECT_FALSE(ContainsKey(groups, "boss"));
    EXPECT_EQ(Keys(GetValue(groups, "boss_config")), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(Keys(GetValue(groups, "Boss_Config")), (std::vector<std::string>{"y"}));
    EXPECT_EQ(GetValue(groups, "unique_items"), nullptr);
    EXPECT_EQ(GetValue({}, "boss_config"), nullptr);
}

TEST_F(AssetConfigsKeyValueExtensionsTest, AddingAppendsToTheGroupOrStartsOne) {
    AddToLabel(groups, "boss_config", Asset("c"));
    AddToLabel(groups, "rig_part", Asset("r"));
    EXPECT_EQ(Keys(GetValue(groups, "boss_config")),
              (std::vector<std::string>{"a", "b", "a", "c"}));
    // Three groups became four: the unknown key got a new group at the end, while the known key
    // reused its first group.
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[1].Value.size(), 1u);
    EXPECT_EQ(groups[3].Key, "rig_part");
    EXPECT_EQ(Keys(&groups[3].Value), (std::vector<std::string>{"r"}));

    engine::LogCapture log;
    // An asset without a key is refused with an error naming the label, and no group is started
    // for it.
    AddToLabel(groups, "offer_dialog", ConfigAsset());
    EXPECT_EQ(groups.size(), 4u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "offer_dialog"));
}

TEST_F(AssetConfigsKeyValueExtensionsTest,
       RemovingTakesTheFirstOccurrenceAndClearingKeepsTheGroup) {
    // Only the first match goes, so a, b, a becomes b, a.
    Remove(groups, "boss_config", Asset("a"));
    EXPECT_EQ(Keys(GetValue(groups, "boss_config")), (std::vector<std::string>{"b", "a"}));
    Remove(groups, "boss_config", Asset("z"));  // only in the second group of the key
    Remove(groups, "rig_part", Asset("a"));
    EXPECT_EQ(Keys(GetValue(groups, "boss_config")), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(groups[1].Value.size(), 1u);

    Clear(groups, "boss_config");
    // Clearing an unknown key must not create a group, hence the unchanged count of 3 below.
    Clear(groups, "rig_part");
    EXPECT_TRUE(ContainsKey(groups, "boss_config"));
    EXPECT_TRUE(GetValue(groups, "boss_config")->empty());
    EXPECT_EQ(groups[1].Value.size(), 1u);
    EXPECT_EQ(groups.size(), 3u);
}

}  // namespace
}  // namespace game
