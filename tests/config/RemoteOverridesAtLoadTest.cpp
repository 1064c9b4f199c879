/*
 * Sets remote overrides on a ServiceRig, loads the service and compares what it serves with the
 * assets in the rig's registry. The overrides must be in place before Load(), which is when they
 * are applied. Ownership differs by kind: trade offers and the harvesting tool are changed in a
 * copy, the garage in the shared asset itself. An override with an unknown id, level or resource
 * is dropped whole and logged as an error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(RemoteOverridesAtLoadTest, TradeOffersAreACopyWithTheOverridesApplied) {
    ServiceRig rig;
    // Each row gives the offer id, trade duration, offered amount and required packs. A -1 keeps
    // the loaded value: the first row sets the duration to 90 and leaves the amount at 50, the
    // second leaves 1800 and sets 9.
    rig.remote.config.tradeOffersOverride = {
        {"trade_wood_01", 90, -1, {{"Metal", 3}, {"Wood", 4}}},
        {"trade_metal_01", -1, 9, {{"Wood", 1}}},                     // one pack: cost kept
        {"no_such_offer", 5, 5, {}},                                  // fails
        {"trade_metal_01", 1, 1, {{"Wood", 1}, {"Unobtainium", 1}}},  // fails, changes nothing
    };
    LogCapture capture;
    rig.service.Load();
    const auto& offers = rig.service.TradeOffers();
    // The override for an unknown id adds no offer.
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[0].tradeDuration, 90);
    EXPECT_EQ(offers[0].offerResourceAmount, 50);
    ASSERT_EQ(offers[0].requiredResourcePacks.size(), 2u);
    EXPECT_EQ(offers[0].requiredResourcePacks[0]->resource.Get()->key, "Metal");
    EXPECT_EQ(offers[0].requiredResourcePacks[1]->amount, 4);
    // The last override row asks for a duration of 1 and an amount of 1 on this same offer.
    // Finding 1800 and 9 shows that its unknown resource stopped it before anything was written.
    EXPECT_EQ(offers[1].tradeDuration, 1800);
    EXPECT_EQ(offers[1].offerResourceAmount, 9);
    ASSERT_EQ(offers[1].requiredResourcePacks.size(), 1u);
    // The second row's single Wood pack was not taken as a new cost, so the offer still asks for
    // Metal; the first row's two packs did replace theirs.
    EXPECT_EQ(offers[1].requiredResourcePacks[0]->resource.Get()->key, "Metal");
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Trade offer with id no_such_offer override is failed"));
    // Two rows name this offer and only the last one fails, hence exactly one error.
    EXPECT_EQ(capture.Count("Trade offer with id trade_metal_01 override is failed"), 1);
    // The shipped asset itself is unchanged.
    const auto shipped = rig.registry.Load<TradeOffersConfig>("Trade Offers Config");
    EXPECT_EQ(shipped->TradeOffersOptions[0]->tradeDuration, 600);
}

TEST(RemoteOverridesAtLoadTest, NullOffersAndEmptyPacksAreDropped) {
    DataCopy data;
    // Of the three packs in the kept offer one is null and one has an amount but no resource, so
    // only the Wood pack with amount 2 is left. The file has to be written before the rig is built
    // on this root.
    data.Write("configs/TradeOffersConfig.json", R"({"TradeOffersOptions":[null,
        {"id":"kept","requiredResourcePacks":[null,{"amount":3},{"resource":"Resource Wood","amount":2}]}]})");
    ServiceRig rig(data.Root());
    rig.service.Load();
    ASSERT_EQ(rig.service.TradeOffers().size(), 1u);
    const TradeOffer& offer = rig.service.TradeOffers()[0];
    EXPECT_EQ(offer.id, "kept");
    ASSERT_EQ(offer.requiredResourcePacks.size(), 1u);
    EXPECT_EQ(offer.requiredResourcePacks[0]->amount, 2);
}

TEST(RemoteOverridesAtLoadTest, GarageOverridesChangeTheLoadedAssetItself) {
    ServiceRig rig;
    // Each row gives the level index, objective index, reward, duration in seconds and required
    // resources; both indices count from zero.
    rig.remote.config.carLevelObjectivesOverrides = {
        {0, 1, 7, 240, {{"Wood", 12}}},
        {1, 0, 0, 180, {}},  // durations and reward always written; free
        {0, 0, 5, 99, {{"Wood", 2}, {"Unobtainium", 1}}},  // fails whole: nothing written
        {4, 0, 1, 1, {}},                                  // no such level
        {std::numeric_limits<int>::max(), 0, 1, 1, {}},
    };
    LogCapture capture;
    rig.service.Load();
    const auto garage = rig.service.GarageConfig();
    // Being the same object as the registry's means that whoever loads this asset from the
    // registry sees the overridden values too.
    EXPECT_EQ(garage.get(), rig.registry.Load<GarageConfig>("GarageConfig").get());
    const auto& first = garage->carLevels[0].objectives;
    EXPECT_EQ(first[1].reward, 7);
    EXPECT_EQ(first[1].objectiveDurationInSeconds, 240);
    ASSERT_EQ(first[1].requiredResources.size(), 1u);
    EXPECT_EQ(first[1].requiredResources[0].resource.Get()->key, "Wood");
    EXPECT_EQ(first[1].requiredResources[0].amount, 12);
    // An empty resource list clears the cost here, unlike in the tool overrides, where an empty
    // list keeps the loaded one.
    EXPECT_TRUE(garage->carLevels[1].objectives[0].requiredResources.empty());
    // The failed row asked for 99 seconds and a reward of 5. Its first resource is valid and its
    // second is not, so every resource has to be found before the first write.
    EXPECT_EQ(first[0].objectiveDurationInSeconds, 60);
    EXPECT_EQ(first[0].reward, 1);
    ASSERT_EQ(first[0].requiredResources.size(), 1u);
    EXPECT_EQ(first[0].requiredResources[0].resource.Get()->key, "Wood");  // the old list
    EXPECT_EQ(first[0].requiredResources[0].amount, 5);
    // The message counts levels from one but objectives from zero: level index 0 with objective 0
    // reads "lvl 1 number 0".
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Garage objective lvl 1 number 0 override is failed"));
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Garage objective lvl 5 number 0 override is failed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Garage objective lvl 2147483647 number 0 override is failed"));
}

TEST(RemoteOverridesAtLoadTest, ToolOverridesChangeACopyOfTheShippedTool) {
    ServiceRig rig;
    // Each row gives the level index, upgrade resources, damage and upgrade duration.
    rig.remote.config.harvestToolUpgradeOverride = {
        {2, {{"Metal", 30}}, 77, 500},
        {3, {}, -1, 0},                    // changes nothing
        {4, {{"Unobtainium", 1}}, 66, 0},  // fails whole: not even the damage
        {99, {}, 5, 5},                    // no such level
        {std::numeric_limits<int>::max(), {}, 5, 5},
    };
    LogCapture capture;
    rig.service.Load();
    const auto tool = rig.service.HarvestingToolConfig();
    const auto shipped = rig.registry.Load<WeaponConfig>("HarvestToolConfig");
    // If both were one object, the comparisons with shipped below would compare it with itself and
    // prove nothing, so the test stops here.
    ASSERT_NE(tool.get(), shipped.get());
    EXPECT_EQ(tool->levels[2].damage, 77);
    EXPECT_EQ(tool->levels[2].toolUpgradeDuration, 500);
    EXPECT_EQ(tool->levels[2].upgradeResources[0].resource.Get()->key, "Metal");
    EXPECT_EQ(tool->levels[2].upgradeResources[0].amount, 30);
    EXPECT_EQ(shipped->levels[2].damage, 20);
    EXPECT_EQ(shipped->levels[2].upgradeResources[0].resource.Get()->key, "Wood");
    // An empty list, a damage of -1 and a duration of 0 each mean "keep", so this level matches
    // the shipped one.
    EXPECT_EQ(tool->levels[3].damage, shipped->levels[3].damage);
    EXPECT_EQ(tool->levels[3].toolUpgradeDuration, shipped->levels[3].toolUpgradeDuration);
    EXPECT_EQ(tool->levels[3].upgradeResources.size(), 1u);
    // Would be 66 if the damage were written before the resources were looked up.
    EXPECT_EQ(tool->levels[4].damage, shipped->levels[4].damage);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Tool upgrade lvl 5 override is failed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Tool upgrade lvl 100 override is failed"));
    // The one-based level shown is held at the largest int rather than overflowing.
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Tool upgrade lvl 2147483647 override is failed"));
}

}  // namespace
}  // namespace config_test
