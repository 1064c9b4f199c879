/*
 * Hits resources made by the shared fixture and checks which drops fall out, when their stage
 * counts as passed and what the map save holds meanwhile. Small amounts fall as single units, so
 * expected drops are lists of "1 key" strings. The in-flight suite has the recording factory hold
 * the callbacks back and lands them in the order its parameter gives. The split of an amount into
 * drops is tested directly, without a scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tests/world/destructibles/ResourceFixture.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class ResourceLootDropTest : public ResourceFixture {};

std::vector<std::string> Ones(int count, const std::string& key = "Wood") {
    return std::vector<std::string>(static_cast<std::size_t>(count), "1 " + key);
}

TEST_F(ResourceLootDropTest, OneHeavyHitDropsEveryStageItPassedAndTheKillDropsTheRest) {
    ResourceBehaviour& pile = MakeResource({.stages = {{3}, {3}, {3}}});
    std::vector<std::string> dropped;
    pile.lootDropBehaviour->OnResourceDropped().Subscribe([&](int amount, const std::string& key) {
        dropped.push_back(std::to_string(amount) + key);
    });
    // 10 - 8 leaves 2 health, low enough for two of the three stages at once: 3 + 3 = 6 drops from
    // one hit, with the pile still standing.
    Harvest(pile, 8);  // full to 20 %
    EXPECT_EQ(items.drops, Ones(6));
    EXPECT_EQ(dropped.size(), 6U);
    // More damage than the 2 health left. The surplus gives nothing extra: the last stage adds its
    // 3, and 6 + 3 = 9.
    Harvest(pile, 5);
    EXPECT_EQ(items.drops, Ones(9));
}

TEST_F(ResourceLootDropTest, StagesPassedBeforeAReloadAreNotGivenAgain) {
    // Saved at 5 of 10, the pile starts with its first stage already passed. The hit down to 3
    // drops nothing and the kill drops only the second stage: 4, not 2 + 4.
    Camp().damagedResources.push_back({"pile", 5});
    ResourceBehaviour& pile = MakeResource({.id = "pile", .stages = {{2}, {4}}});
    Harvest(pile, 2);
    EXPECT_TRUE(items.drops.empty());
    Harvest(pile, 3);
    EXPECT_EQ(items.drops, Ones(4));
}

TEST_F(ResourceLootDropTest, ARespawnedResourceDropsItsLootAgain) {
    ResourceBehaviour& pile = MakeResource({.stages = {{1}}, .respawns = false});
    Harvest(pile, 10);
    // 0.8 s, past the 0.5 s death clip. The spec adds no respawner, so the pile comes back through
    // the direct call to Respawn.
    Frames(40, 0.02F);
    pile.Respawn();
    Harvest(pile, 10);
    EXPECT_EQ(items.drops, Ones(2));
}

TEST_F(ResourceLootDropTest, TheExtraChanceAddsOnePerEntryExceptToMutagen) {
    stats.extraResources = 1.0F;
    MakeResource({.id = "wood", .stages = {{2}}});
    MakeResource({.id = "mutagen", .key = "Mutagen", .stages = {{2}}});
    for (ResourceBehaviour* resource : scene.GetWorld().FindObjectsOfType<ResourceBehaviour>()) {
        Harvest(*resource, 10);
    }
    EXPECT_THAT(items.drops, ::testing::UnorderedElementsAreArray(
                                 {"1 Wood", "1 Wood", "1 Wood", "1 Mutagen", "1 Mutagen"}));
}

TEST_F(ResourceLootDropTest, ANegativeAmountDropsNothingAndIsLogged) {
    // The negative entry stands first, so the single drop shows that the entry behind it is still
    // handled.
    ResourceBehaviour& pile = MakeResource({.stages = {{-3, 1}}});
    Harvest(pile, 10);
    EXPECT_EQ(items.drops, Ones(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has a drop of -3 Wood"));
}

// The order the two stages' drops land in, and what the record holds after each landing.
struct Landing {
    // `order` holds indexes for Land and `saved` the expected state after each landing, so both
    // lists need the same length.
    std::vector<std::size_t> order;
    std::vector<std::string> saved;
};

// GoogleTest finds this overload through the namespace of Landing and uses it to name the
// parameter in its output.
void PrintTo(const Landing& landing, std::ostream* out) {
    *out << "landing";
    for (const std::size_t drop : landing.order) {
        *out << " " << drop;
    }
}

class ResourceLootInFlightTest : public ResourceLootDropTest,
                                 public ::testing::WithParamInterface<Landing> {
protected:
    std::string Saved(const std::string& id) {
        // Looked at first, so an id found in both lists reads as destroyed.
        const auto& destroyed = Camp().destroyedObjects;
        if (std::find(destroyed.begin(), destroyed.end(), id) != destroyed.end()) {
            return "destroyed";
        }
        for (const DamagedResource& entry : Camp().damagedResources) {
            if (entry.guid == id) {
                return "health " + std::to_string(entry.health);
            }
        }
        return "none";
    }
};

// While a stage's drops are on their way to the player the record keeps the resource as broken
// as its loot is credited: a save then never holds a pile gone with its wood lost, nor a pile
// whose credited stage a reload would drop again.
TEST_P(ResourceLootInFlightTest, TheSavedStateFollowsTheLootAsItIsCredited) {
    items.inFlight = true;
    ResourceBehaviour& pile = MakeResource({.id = "pile", .stages = {{1}, {1}}});
    Harvest(pile, 3);
    EXPECT_EQ(Saved("pile"), "health 7") << "nothing fell out";
    // 7 - 3 = 4 passes the first stage, and the next hit of 4 kills and passes the second.
    Harvest(pile, 3);
    Harvest(pile, 4);
    Frames(40, 0.02F);  // the death sequence is over
    ASSERT_EQ(items.drops, Ones(2));
    EXPECT_EQ(Saved("pile"), "health 7") << "both stages are on their way";
    for (std::size_t landed = 0; landed < GetParam().order.size(); ++landed) {
        items.Land(GetParam().order[landed]);
        EXPECT_EQ(Saved("pile"), GetParam().saved[landed]) << "after landing " << landed + 1;
    }
}

// Landing drop 0 first credits stage one, so the record moves to 4. Landing drop 1 first leaves it
// at 7, because the earlier stage is still out.
INSTANTIATE_TEST_SUITE_P(Orders, ResourceLootInFlightTest,
                         ::testing::Values(Landing{{0, 1}, {"health 4", "destroyed"}},
                                           Landing{{1, 0}, {"health 7", "destroyed"}}));

TEST(ResourceLootSplit, AmountsAboveTenFallInFourQuartersAndTheRest) {
    struct Case {
        int amount;
        std::vector<int> drops;
    };
    // 11 / 4 is 2 in whole numbers, taken four times, and 11 - 8 leaves a fifth drop of 3. 40 and
    // 12 divide evenly and have no fifth. 3 is not above ten and falls as ones, while zero and
    // negative amounts give an empty list.
    const Case cases[] = {{11, {2, 2, 2, 2, 3}},
                          {40, {10, 10, 10, 10}},
                          {12, {3, 3, 3, 3}},
                          {3, {1, 1, 1}},
                          {0, {}},
                          {-2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_THAT(ResourceLootDropBehaviour::SplitAmount(c.amount), ElementsAreArray(c.drops));
    }
}

}  // namespace
}  // namespace game::health_test
