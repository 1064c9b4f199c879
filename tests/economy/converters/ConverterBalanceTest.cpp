#include <gtest/gtest.h>

#include <string>

#include "tests/economy/converters/ConverterRig.h"

namespace game::converters_test {
namespace {

class ConverterBalanceTest : public ::testing::Test {
protected:
    ConverterRig rig;
    ConverterBalance& balance = rig.balance;
    RemoteGameConfig& remote = rig.configs.service.RemoteGameConfig();
};

TEST_F(ConverterBalanceTest, ProducersReadTheirOwnIntervalAndLimit) {
    struct Case {
        const char* identifier;
        int interval;
        int limit;
    };
    for (const Case& c : {Case{"CrudeOil", 720, 10}, Case{"Gas", 1200, 20}, Case{"Wood", 3600, 10},
                          Case{"Unknown", 3600, 10}}) {
        EXPECT_EQ(balance.GetProduceInterval(c.identifier), c.interval) << c.identifier;
        EXPECT_EQ(balance.GetProduceLimit(c.identifier), c.limit) << c.identifier;
    }
}

TEST_F(ConverterBalanceTest, AnUnknownIdentifierUsesTheDefaultRatioAndSaysSoEachTime) {
    EXPECT_EQ(balance.GetResourceConversionRatio("Wood"), 4);
    EXPECT_EQ(balance.GetResourceConversionRatio("Electronic parts"), 10);
    EXPECT_EQ(balance.GetResourceConversionRatio("Cement"), 30);
    EXPECT_EQ(balance.GetResourceConversionRatio("Glass"), 1);
    EXPECT_EQ(balance.GetResourceConversionRatio("Glass"), 1);
    EXPECT_EQ(rig.log.Count("No conversion ratio for Glass, using default ratio: 1"), 2);
}

TEST_F(ConverterBalanceTest, EveryBatchTakesTheFirstDurationUntilTheFirstClaim) {
    EXPECT_EQ(balance.GetConversionDuration("Wood", 20), 3);
    EXPECT_EQ(balance.GetConversionDuration("Wood", 400), 3);
    rig.checkpoints.CompleteCheckpoint("FIRST_TIME_USED_CONVERTER");
    EXPECT_EQ(balance.GetConversionDuration("Wood", 20), 200);
    EXPECT_EQ(balance.GetConversionDuration("Wood", 400), 4000);
}

TEST_F(ConverterBalanceTest, TheSliderStartsOnWhatCanBeMadeUpToThreeThenOnHalf) {
    const auto& wood = *rig.configs.service.Database()->GetConverterConfig("Wood");
    const auto& config = dynamic_cast<const ResourceConverterConfig&>(wood);
    struct Case {
        int held;
        float value;
    };
    for (const Case& c :
         {Case{7, 1.0F}, Case{16, 0.75F}, Case{40, 0.5F}, Case{3, 1.0F}, Case{20, 0.6F}}) {
        rig.Hold("Wood", c.held);
        EXPECT_FLOAT_EQ(balance.GetDefaultResourceConvertedValue(config), c.value) << c.held;
    }
}

TEST_F(ConverterBalanceTest, RemoteValuesThatWouldDivideOrRunBackwardsAreReplaced) {
    remote.convertWoodToWoodenPlanksRatio = 0;
    remote.oilProduceInterval = -5;
    remote.gasResourceLimit = -1;
    remote.conversionTimeMultiplier = 0;
    remote.firstTimeConverterUsedDuration = -3;
    const auto& config = dynamic_cast<const ResourceConverterConfig&>(
        *rig.configs.service.Database()->GetConverterConfig("Wood"));

    EXPECT_EQ(balance.GetResourceConversionRatio("Wood"), 0);
    EXPECT_FLOAT_EQ(balance.GetDefaultResourceConvertedValue(config), 0.5F);
    EXPECT_EQ(balance.GetProduceInterval("CrudeOil"), 0);
    EXPECT_EQ(balance.GetProduceLimit("Gas"), 0);
    EXPECT_EQ(balance.GetConversionDuration("Wood", 20), 3);
    rig.checkpoints.CompleteCheckpoint("FIRST_TIME_USED_CONVERTER");
    EXPECT_EQ(balance.GetConversionDuration("Wood", 20), 200);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "oilProduceInterval is -5, using 0"));
    EXPECT_EQ(rig.log.Count("conversionTimeMultiplier is 0"), 1);
}

TEST_F(ConverterBalanceTest, ProducerSkipsNameTheirOwnPlacement) {
    EXPECT_EQ(balance.GetAnalyticsKey("Gas"), "AD_REWARDED_PRODUCE_GAS_SKIP");
    EXPECT_EQ(balance.GetAnalyticsKey("CrudeOil"), "AD_REWARDED_PRODUCE_OIL_SKIP");
    EXPECT_EQ(balance.GetAnalyticsKey("Wood"), "AD_REWARDED_PRODUCE_SKIP");
}

}  // namespace
}  // namespace game::converters_test
