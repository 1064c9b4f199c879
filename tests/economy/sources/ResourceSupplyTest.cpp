/*
 * Checks how ResourceSupply answers where a resource can be had: from a converter that makes it or
 * from a trader that sells it. The answers are read from live converter and trade state, so the
 * tests change that state between calls and ask the same supply object again.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/sources/ResourceSupply.h"
#include "engine/scene/World.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "support/WorldFrames.h"
#include "tests/economy/converters/ConverterRig.h"
#include "tests/economy/trading/TradeRig.h"

namespace game {
namespace {

// The shipped converters and trader trades, in a scene without a UI.
class ResourceSupplyTest : public ::testing::Test {
protected:
    // This body runs before any member is destroyed, so the scene objects go while the converters
    // and supply still exist.
    ~ResourceSupplyTest() override { test_support::DestroyAllObjects(world); }

    // Casts away const so a test can change the config the converter is already using. That is
    // only defined while the object behind it is not const itself.
    ConverterConfig& PlanksConfig() {
        return const_cast<ConverterConfig&>(converters.Wood().Config());
    }

    converters_test::ConverterRig converters;
    trading_test::TradeRig trades;
    UIManagerProvider noUi;
    ResourceSupply supply{converters.Scene(), *trades.service, noUi};
    engine::World world;
};

TEST_F(ResourceSupplyTest, AConverterCountsForWhatItMakesWithItsBuildingIfItHasOne) {
    ASSERT_TRUE(supply.FindConverterTo("WoodenPlank").has_value());
    // A converter without a building is still found; only its building is null, unlike the empty
    // result for no converter.
    EXPECT_EQ(supply.FindConverterTo("WoodenPlank")->building, nullptr);
    EXPECT_FALSE(supply.FindConverterTo("Wood").has_value())
        << "it takes wood, it does not make it";
    EXPECT_FALSE(supply.FindConverterTo("CrudeOil").has_value()) << "producers never count";

    auto* building = world.CreateGameObject("Sawmill")->AddComponent<BuildingBehaviour>();
    converters.Wood().AssignBuilding(*building);
    EXPECT_EQ(supply.FindConverterTo("WoodenPlank")->building, building->transform());

    // An unfinished objective hides the converter, and completing it brings the converter back.
    PlanksConfig().requiredObjectives = {"sawmill-objective"};
    EXPECT_FALSE(supply.FindConverterTo("WoodenPlank").has_value()) << "locked";
    converters.objectives.completed.insert("sawmill-objective");
    EXPECT_TRUE(supply.FindConverterTo("WoodenPlank").has_value());
}

TEST_F(ResourceSupplyTest, TheTradersTradesTellWhatTheySell) {
    const std::vector<TradeData> offered = trades.service->GetTrades(TradeType::Trader);
    // Guards the front() call below, which needs at least one trade.
    ASSERT_FALSE(offered.empty());
    EXPECT_TRUE(supply.TraderOffers(ResourceKeyOf(offered.front().tradeOffer.offerResource)));
    EXPECT_FALSE(supply.TraderOffers("NoSuchResource"));
}

}  // namespace
}  // namespace game
