/*
 * Rolls gamble chest colours by weight and looks up what each colour costs in time and pays out,
 * over a configuration loaded afresh for each test. Rolls draws many colours from one seeded
 * generator and counts them, so the weight tests compare frequencies that repeat from run to run.
 * Remote reaches the record behind the service, and tests change it before calling the service.
 * Where an error is expected in the log, the capture is opened before the call that writes it.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "config/records/WorldGambleChestConfig.h"
#include "engine/core/Log.h"
#include "expeditions/chests/WorldChestsService.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/MTRandomModule.h"
#include "tests/config/ConfigTestSupport.h"

namespace chests_test {
namespace {

using game::WorldGambleChestTypeId;
using Type = WorldGambleChestTypeId;

// The service over the shipped configuration, whose remote values start at the built-in ones.
class WorldChestsServiceTest : public ::testing::Test {
protected:
    // The service member is constructed before this body runs, so it is handed a configuration
    // that is not loaded yet.
    WorldChestsServiceTest() { configs.service.Load(); }

    // Returned by reference so that a test's writes reach the configuration itself; changing a
    // copy would leave the service on the old values.
    game::WorldGambleChestRemoteData& Remote() {
        return configs.service.RemoteGameConfig().worldGambleChestRemoteData;
    }
    // A colour that was never rolled has no key in the result, because an entry appears only on
    // its first increment; callers test with contains before relying on one.
    std::map<Type, int> Rolls(int count, std::uint32_t seed = 7) {
        game::MTRandomModule generator(seed);
        std::map<Type, int> rolls;
        for (int i = 0; i < count; ++i) {
            ++rolls[service.RollGambleChestType(generator)];
        }
        return rolls;
    }

    config_test::ServiceRig configs;
    // Stays below configs, which it takes in its initialiser: members are built in declaration
    // order and destroyed in reverse.
    game::WorldChestsService service{configs.service};
};

TEST_F(WorldChestsServiceTest, RollsFollowTheWeightsFortyThirtyTwentyTen) {
    constexpr int kRolls = 20000;
    const std::map<Type, int> rolls = Rolls(kRolls);
    const std::array<std::pair<Type, double>, 4> expected{
        {{Type::Green, 0.4}, {Type::Blue, 0.3}, {Type::Purple, 0.2}, {Type::Orange, 0.1}}};
    int total = 0;
    for (const auto& [type, share] : expected) {
        // A missing colour counts as 0 and fails the share check below, where at alone would
        // throw.
        const int count = rolls.contains(type) ? rolls.at(type) : 0;
        // The tolerance is 0.015 of 20000 rolls, or 300: Green passes from 7700 to 8300.
        EXPECT_NEAR(static_cast<double>(count) / kRolls, share, 0.015) << game::EnumText(type);
        total += count;
    }
    EXPECT_EQ(total, kRolls) << "only the four colours are rolled";
}

TEST_F(WorldChestsServiceTest, TheSameSeedGivesTheSameColoursInTheSameOrder) {
    auto sequence = [&](std::uint32_t seed) {
        // Built inside the lambda so that each sequence starts from the seed's first state; a
        // shared generator would carry on where the last call stopped.
        game::MTRandomModule generator(seed);
        std::vector<Type> colours;
        for (int i = 0; i < 12; ++i) {
            colours.push_back(service.RollGambleChestType(generator));
        }
        return colours;
    };
    EXPECT_EQ(sequence(35), sequence(35));
    EXPECT_NE(sequence(35), sequence(36));
}

// Durations, scrap, equipment and gems by colour with the built-in values.
TEST_F(WorldChestsServiceTest, EachColourHasItsDurationAndRewards) {
    struct Row {
        Type type;
        int duration, scrap, equipment, gems;
    };
    for (const Row& row : {Row{Type::Green, 30, 3, 1, 0}, Row{Type::Blue, 120, 4, 1, 3},
                           Row{Type::Purple, 300, 5, 2, 5}, Row{Type::Orange, 600, 6, 2, 10}}) {
        SCOPED_TRACE(game::EnumText(row.type));
        EXPECT_EQ(service.GetGambleChestOpenDuration(row.type), row.duration);
        EXPECT_EQ(service.GetGambleChestScrapRewardAmount(row.type), row.scrap);
        EXPECT_EQ(service.GetGambleChestEquipmentRewardAmount(row.type), row.equipment);
        EXPECT_EQ(service.GetGambleChestGemsRewardAmount(row.type), row.gems);
    }
}

TEST_F(WorldChestsServiceTest, TheNeutralLookAndTheUnrolledChestHaveNothingAndSaySo) {
    engine::LogCapture log;
    EXPECT_EQ(service.GetGambleChestOpenDuration(Type::Regular), 0);
    EXPECT_EQ(service.GetGambleChestScrapRewardAmount(Type::Unknown), 0);
    EXPECT_EQ(service.GetGambleChestEquipmentRewardAmount(Type::Regular), 0);
    EXPECT_EQ(service.GetGambleChestGemsRewardAmount(Type::Unknown), 0);
    // A zero alone proves little, since Green's gems are 0 as well; the logged error tells an
    // unsupported type from a configured zero.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Unknown duration for WorldGambleChestTypeId: Regular"));
    EXPECT_TRUE(log.Contains("Unknown scrap amount for WorldGambleChestTypeId: Unknown"));
    EXPECT_TRUE(log.Contains("Unknown equipment amount for WorldGambleChestTypeId: Regular"));
    EXPECT_TRUE(log.Contains("Unknown gems amount for WorldGambleChestTypeId: Unknown"));
}

TEST_F(WorldChestsServiceTest, RemoteValuesAreReadAtEveryCallAndNegativesReadZero) {
    Remote().orangeChestOpenDuration = 45;
    Remote().blueChestScrapAmount = -4;
    Remote().purpleChestGemsAmount = -1;
    Remote().greenChestOpenDuration = -30;
    EXPECT_EQ(service.GetGambleChestOpenDuration(Type::Orange), 45);
    EXPECT_EQ(service.GetGambleChestScrapRewardAmount(Type::Blue), 0);
    EXPECT_EQ(service.GetGambleChestGemsRewardAmount(Type::Purple), 0);
    EXPECT_EQ(service.GetGambleChestOpenDuration(Type::Green), 0);
}

TEST_F(WorldChestsServiceTest, ANegativeWeightIsNeverRolled) {
    Remote().greenChestWeight = -1000;
    const std::map<Type, int> rolls = Rolls(2000);
    // At its usual 0.4 share Green would come up about 800 times in 2000, so its absence is not
    // chance.
    EXPECT_FALSE(rolls.contains(Type::Green));
    EXPECT_TRUE(rolls.contains(Type::Orange));
}

// A remote set without any positive weight still builds the level, on the built-in weights.
TEST_F(WorldChestsServiceTest, WeightsSummingToNothingFallBackToTheBuiltInOnesLogged) {
    Remote().greenChestWeight = 0;
    Remote().blueChestWeight = -5;
    Remote().purpleChestWeight = 0;
    Remote().orangeChestWeight = 0;
    engine::LogCapture log;
    const std::map<Type, int> rolls = Rolls(4000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "built-in ones are used"));
    // Green passes with 1480 to 1720 of the 4000 rolls.
    EXPECT_NEAR(rolls.at(Type::Green) / 4000.0, 0.4, 0.03);
    EXPECT_TRUE(rolls.contains(Type::Orange));
}

// Every shipped variation, each colour's look and icon; a type without one is logged.
TEST_F(WorldChestsServiceTest, TheShippedConfigHasALookForTheNeutralChestAndEachColour) {
    const auto config = configs.service.WorldGambleChestConfig();
    ASSERT_NE(config, nullptr);
    for (Type type : {Type::Regular, Type::Green, Type::Blue, Type::Purple, Type::Orange}) {
        const game::WorldGambleChestVariation* variation = config->GetVariation(type);
        // Asserted, not expected, because the lines below dereference the pointer.
        ASSERT_NE(variation, nullptr) << game::EnumText(type);
        EXPECT_FALSE(variation->VisualsPrefab.empty());
        EXPECT_FALSE(variation->Icon.empty());
    }
    engine::LogCapture log;
    EXPECT_EQ(config->GetVariation(Type::Unknown), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No variation found for typeId: Unknown"));
}

}  // namespace
}  // namespace chests_test
