/*
 * Checks how a stock of a resource is counted, limited and reported. The fixture subscribes to the
 * resource's change event and keeps every call in a list, so a test can compare the final amount,
 * the change that was really applied and the log lines with each other. Tests that need a starting
 * stock add it first and then clear the list, which leaves just the changes under test. The plain
 * tests after the fixture cover equality, hashing, a resource without a configuration and tokens.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ResourceInfo.h"

namespace game {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

struct Change {
    int amount;
    int change;
    std::string source;
    // Comparing all three members lets a whole vector of changes be checked at once, including the
    // number of events and their order.
    friend bool operator==(const Change&, const Change&) = default;
};

std::shared_ptr<ResourceConfig> Wood() {
    auto config = std::make_shared<ResourceConfig>();
    config->key = "Wood";
    config->displayName = "RESOURCE_WOOD";
    return config;
}

// A resource with every change it raises recorded.
class ResourceFixture : public ::testing::Test {
protected:
    explicit ResourceFixture(int amount = 0) : resource(Wood(), amount) {
        // The subscription is made in the constructor body, when all members exist. The callback
        // captures this and writes to changes, so it relies on the fixture staying at one address.
        resource.OnAmountChanged.Subscribe(
            [this](Resource& changed, int amount, int change, std::string_view source) {
                EXPECT_EQ(&changed, &resource);
                changes.push_back({amount, change, std::string(source)});
            });
    }
    engine::LogCapture log;
    Resource resource;
    std::vector<Change> changes;
};

TEST_F(ResourceFixture, TheFirstLoadCountsWithoutAGainLineAndStillRaisesTheChange) {
    resource.Add(5, Resource::INITIALIZATION_SOURCE);
    EXPECT_EQ(resource.Amount(), 5);
    // The literal text is compared here instead of the constant, so a changed value of
    // INITIALIZATION_SOURCE is noticed.
    EXPECT_EQ(changes, (std::vector<Change>{{5, 5, "initialization"}}));
    EXPECT_FALSE(log.Contains("Gained"));
}

TEST_F(ResourceFixture, AGainStopsAtTheLargestStockAndReportsWhatWasApplied) {
    resource.Add(kMax - 7, "setup");
    changes.clear();
    // Only 7 fits below the maximum, so the event reports 7 and not the 10 asked for. The next
    // gain finds the stock full and still raises an event, with a change of 0.
    resource.Add(10, "harvesting");
    EXPECT_EQ(resource.Amount(), kMax);
    resource.Add(1, "harvesting");
    EXPECT_EQ(resource.Amount(), kMax);
    EXPECT_EQ(changes, (std::vector<Change>{{kMax, 7, "harvesting"}, {kMax, 0, "harvesting"}}));
}

TEST_F(ResourceFixture, SpendingTheExactStockLeavesNothingAndOneMoreIsRefusedSoftly) {
    resource.Add(12, "setup");
    changes.clear();
    EXPECT_TRUE(resource.CanAfford(12));
    EXPECT_FALSE(resource.CanAfford(13));
    // A refused spend returns false, logs at Info level and leaves the stock at 12, so the exact
    // spend that follows can still succeed.
    EXPECT_FALSE(resource.TrySpend(13, "merchant"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Can't afford 13"));
    EXPECT_EQ(resource.Amount(), 12);
    EXPECT_TRUE(changes.empty()) << "a refused spend raises nothing";
    EXPECT_TRUE(resource.TrySpend(12, "merchant"));
    EXPECT_EQ(resource.Amount(), 0);
    EXPECT_EQ(changes, (std::vector<Change>{{0, -12, "merchant"}}));
}

// A negative add would be an unbounded spend and a negative spend a gain: both are refused.
TEST_F(ResourceFixture, NegativeCountsAreRefusedWithoutAChange) {
    resource.Add(4, "setup");
    changes.clear();
    resource.Add(-10, "cheat");
    EXPECT_FALSE(resource.TrySpend(-10, "cheat"));
    EXPECT_EQ(resource.Amount(), 4);
    EXPECT_TRUE(changes.empty());
    // One line comes from Add and one from TrySpend, so neither refuses in silence.
    EXPECT_EQ(log.Count("negative count"), 2);
    EXPECT_TRUE(log.Contains("Wood"));
}

TEST_F(ResourceFixture, ACountOfZeroStillRaisesItsChange) {
    resource.Add(0, "harvesting");
    EXPECT_TRUE(resource.TrySpend(0, "merchant"));
    EXPECT_EQ(changes, (std::vector<Change>{{0, 0, "harvesting"}, {0, 0, "merchant"}}));
}

TEST_F(ResourceFixture, AsAnItemItIsLevelZeroCommonAndRefusesAQuality) {
    EXPECT_EQ(resource.Level(), 0);
    EXPECT_EQ(resource.Quality(), QualityGrade::Default());
    EXPECT_EQ(resource.UniqueId(), "Wood");
    try {
        resource.SetQuality({ItemQuality::Epic, Grade::GradeI});
        // Reached only when SetQuality returns normally; without it a missing exception would let
        // the test pass.
        FAIL() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot set quality on resource");
    }
}

TEST(Resource, ResourcesAreEqualByKeyAndSavedEntriesByAllThreeMembers) {
    EXPECT_TRUE(Resource(Wood(), 3) == Resource(Wood(), 900));
    EXPECT_FALSE(Resource(Wood(), 3) == Resource("Metal", 3));
    // Equal objects must have equal hashes, or unordered containers would miss them. As equality
    // looks at the key and ignores the amount, the hash has to ignore the amount too.
    EXPECT_EQ(std::hash<Resource>{}(Resource(Wood(), 1)),
              std::hash<Resource>{}(Resource(Wood(), 2)));

    const ResourceInfo info("Wood", 3, true);
    EXPECT_EQ(info, ResourceInfo("Wood", 3, true));
    EXPECT_NE(info, ResourceInfo("Metal", 3, true));
    EXPECT_NE(info, ResourceInfo("Wood", 4, true));
    EXPECT_NE(info, ResourceInfo("Wood", 3, false));
}

TEST(Resource, AResourceWithoutAConfigurationStillCounts) {
    // Built from a key alone, so ItemConfig() is null; counting and the conversions to text and
    // int must work without it.
    Resource tally("Wood", 2);
    tally.Add(3, "harvesting");
    EXPECT_EQ(tally.Amount(), 5);
    EXPECT_EQ(tally.ItemConfig(), nullptr);
    EXPECT_EQ(tally.ToString(), "5");
    EXPECT_EQ(static_cast<int>(tally), 5);
}

TEST(Resource, ATokenCountsItsTokenConfiguration) {
    auto config = std::make_shared<TokenResourceConfig>();
    config->key = "token_weapon_epic";
    config->itemType = ItemType::Weapon;
    Token token(config, 2);
    EXPECT_EQ(token.Key(), "token_weapon_epic");
    // The item type is read through the token's own configuration, which shows that the
    // configuration passed in is the one handed back.
    EXPECT_EQ(token.ItemConfig()->Type(), ItemType::Weapon);
}

}  // namespace
}  // namespace game
