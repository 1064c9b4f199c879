#include <gtest/gtest.h>

#include <set>

#include "config/records/ResourceConfigs.h"
#include "expeditions/map/levels/ObjectiveLines.h"

namespace {

using game::ObjectiveLine;

std::shared_ptr<const game::ResourceBaseConfig> ResourceNamed(const std::string& key) {
    auto config = std::make_shared<game::ResourceConfig>();
    config->key = key;
    return config;
}

TEST(ObjectiveLines, KillAndChestLinesAlwaysShowItemsOfOneResourceShareALine) {
    const auto photo = ResourceNamed("Photo");
    const auto key = ResourceNamed("Key");
    const std::set<std::string> collected = {"photo-2", "key-1"};
    game::ObjectiveLineFacts facts;
    facts.enemyKillsCount = 0;
    facts.equipmentChestsCount = 2;
    facts.items = {{"photo-1", photo}, {"key-1", key}, {"photo-2", photo}, {"photo-3", photo}};
    facts.isItemCollected = [&](const std::string& id) { return collected.contains(id); };

    const std::vector<ObjectiveLine> lines = game::ObjectiveLinesOf(facts);

    ASSERT_EQ(lines.size(), 4U) << "no NPC line without an NPC";
    EXPECT_EQ(lines[0].kind, ObjectiveLine::Kind::Kill);
    EXPECT_STREQ(lines[0].titleKey, "KILL");
    EXPECT_EQ(lines[0].amount, 0) << "a kill goal of 0 still shows";
    EXPECT_EQ(lines[1].kind, ObjectiveLine::Kind::Chests);
    EXPECT_EQ(lines[1].amount, 2);
    EXPECT_EQ(lines[2].resource, photo);
    EXPECT_EQ(lines[2].amount, 3);
    EXPECT_FALSE(lines[2].completed) << "the first photo's tick, not a later one's";
    EXPECT_TRUE(lines[2].glow);
    EXPECT_EQ(lines[3].resource, key);
    EXPECT_TRUE(lines[3].completed);
}

TEST(ObjectiveLines, ALevelWithAnNpcEndsWithItsSaveLine) {
    game::ObjectiveLineFacts facts;
    facts.npcId = "npc-7";
    facts.isNpcSaved = [](const std::string& id) { return id == "npc-7"; };

    const std::vector<ObjectiveLine> lines = game::ObjectiveLinesOf(facts);

    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[2].kind, ObjectiveLine::Kind::Npc);
    EXPECT_STREQ(lines[2].titleKey, "SAVE");
    EXPECT_TRUE(lines[2].completed);
}

}  // namespace
