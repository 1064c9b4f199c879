/*
 * Checks how ObjectiveLinesOf turns the facts of a level into the ordered lines shown to the
 * player: kills, chests, one line per resource, then the NPC. The facts are plain data plus
 * callbacks for the collected and saved state, so no service is needed.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/records/ResourceConfigs.h"
#include "expeditions/map/levels/ObjectiveLines.h"

namespace {

using game::ObjectiveLine;

// The sprite is derived from the key, so "Photo" gets "Sprites/Photo", which is the icon expected
// of its line below.
std::shared_ptr<const game::ResourceBaseConfig> ResourceNamed(const std::string& key) {
    auto config = std::make_shared<game::ResourceConfig>();
    config->key = key;
    config->sprite = "Sprites/" + key;
    return config;
}

TEST(ObjectiveLines, KillAndChestLinesAlwaysShowItemsOfOneResourceShareALine) {
    const auto photo = ResourceNamed("Photo");
    const auto key = ResourceNamed("Key");
    // photo-2 is collected but photo-1 is not, so the shared photo line must stay open even though
    // one of its items is done.
    const std::set<std::string> collected = {"photo-2", "key-1"};
    game::ObjectiveLineFacts facts;
    facts.enemyKillsCount = 0;
    facts.equipmentChestsCount = 2;
    // Photos and the key are interleaved: the three photos must merge into one line of amount 3,
    // placed before the key because a photo comes first.
    facts.items = {{"photo-1", photo}, {"key-1", key}, {"photo-2", photo}, {"photo-3", photo}};
    facts.isItemCollected = [&](const std::string& id) { return collected.contains(id); };
    facts.visuals = {"enemy", "crosshair", "chest", "loupe", "npc"};

    const std::vector<ObjectiveLine> lines = game::ObjectiveLinesOf(facts);

    // An assertion that stops the test, since the code below indexes up to lines[3] and the loop
    // reads one icons entry per line.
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

    // Expected icons in line order. Only the chest line enlarges its secondary icon, and item
    // lines have none.
    const struct {
        const char* icon;
        const char* secondary;
        float scale;
    } icons[] = {
        {"enemy", "crosshair", 1.0F},
        {"chest", "loupe", 1.5F},
        {"Sprites/Photo", "", 1.0F},
        {"Sprites/Key", "", 1.0F},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].icon, icons[i].icon) << i;
        EXPECT_EQ(lines[i].secondaryIcon, icons[i].secondary) << i;
        EXPECT_FLOAT_EQ(lines[i].secondaryScale, icons[i].scale) << i;
    }
}

// With no items, the kill and chest lines are still present, which puts the NPC line third, at
// index 2.
TEST(ObjectiveLines, ALevelWithAnNpcEndsWithItsSaveLine) {
    game::ObjectiveLineFacts facts;
    facts.npcId = "npc-7";
    facts.npcIcon = "Sprites/Npc7";
    facts.isNpcSaved = [](const std::string& id) { return id == "npc-7"; };

    const std::vector<ObjectiveLine> lines = game::ObjectiveLinesOf(facts);

    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[2].kind, ObjectiveLine::Kind::Npc);
    EXPECT_STREQ(lines[2].titleKey, "SAVE");
    EXPECT_TRUE(lines[2].completed);
    EXPECT_EQ(lines[2].icon, "Sprites/Npc7");
    EXPECT_TRUE(lines[2].secondaryIcon.empty());
}

}  // namespace
