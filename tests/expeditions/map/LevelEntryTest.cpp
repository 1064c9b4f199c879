/*
 * Checks how entering a level tests its gas price and needed combat power, and how the gas is paid
 * later. TryEnter looks at gas, then at power, and on success leaves the price with the shared fee
 * object, which takes the gas only when Pay is called for that zone and level. A shortfall goes to
 * the paid products double, which records the call. Inventory, zones and player are doubles too,
 * so each test sets the exact amounts.
 */
#include <gtest/gtest.h>

#include "expeditions/map/levels/LevelEntry.h"
#include "expeditions/run/ExpeditionEntryFee.h"
#include "tests/expeditions/map/MapDoubles.h"

namespace {

using game::LevelEntry;
using Outcome = LevelEntry::Outcome;
using Zone = game::ExpeditionZoneName;

struct EntryCase {
    const char* name;
    int gas;
    int combatPower;
    Outcome outcome;
    int gasLeft;
    std::size_t gasCalls;
    std::size_t lowPowerCalls;
};

// Level 1 of the first zone asks 5 gas and 50 combat power. An entry holds the gas, which the
// built level pays.
TEST(LevelEntry, ChecksGasFirstThenCombatPowerAndSpendsOnlyOnEntry) {
    // The limits themselves pass: 5 gas and 50 power are enough, while 4 or 49 is not. With both
    // short, only the gas call is made, because gas is checked first and ends the attempt.
    const EntryCase cases[] = {
        {"enough of both", 10, 60, Outcome::Entered, 5, 0, 0},
        {"exactly enough", 5, 50, Outcome::Entered, 0, 0, 0},
        {"short of gas", 4, 60, Outcome::NotEnoughGas, 4, 1, 0},
        {"short of both: only the gas dialog", 0, 10, Outcome::NotEnoughGas, 0, 1, 0},
        {"short of combat power", 10, 49, Outcome::NotEnoughCombatPower, 10, 0, 1},
    };
    for (const EntryCase& c : cases) {
        // Fresh doubles in each case keep the gas, the held price and the recorded calls apart.
        map_test::ConfiguredZones zones;
        zones.Configure(Zone::VacationDistrict, {5, 5}, 50);
        map_test::HeldInventory inventory;
        game::Resource& gas = inventory.Hold("Gas", c.gas);
        std::vector<std::string> sources;
        gas.OnAmountChanged.Subscribe([&](game::Resource&, int, int, std::string_view source) {
            sources.emplace_back(source);
        });
        map_test::RecordingPaidProducts paid;
        map_test::SetCombatPower player;
        player.power = c.combatPower;
        game::ExpeditionEntryFee fee(inventory);
        LevelEntry entry(inventory, paid, player, zones, fee);

        EXPECT_EQ(entry.TryEnter(Zone::VacationDistrict, 1), c.outcome) << c.name;
        EXPECT_EQ(gas.Amount(), c.gas) << c.name << ": nothing spent before the level stands";
        // Pay is called after a refusal as well: nothing is held then, so it returns true and
        // takes nothing.
        EXPECT_TRUE(fee.Pay(Zone::VacationDistrict, 1)) << c.name;

        EXPECT_EQ(gas.Amount(), c.gasLeft) << c.name;
        EXPECT_EQ(paid.gasCalls.size(), c.gasCalls) << c.name;
        EXPECT_EQ(paid.lowPowerCalls.size(), c.lowPowerCalls) << c.name;
        // A single source in the list also shows that the gas changed only once.
        if (c.outcome == Outcome::Entered) {
            EXPECT_EQ(sources, std::vector<std::string>{"expedition_enter"}) << c.name;
        }
    }
}

TEST(LevelEntry, AShortfallAsksWithTheLevelsAmountsAndKeys) {
    map_test::ConfiguredZones zones;
    // Level numbers count from 0, so level 1 costs 7 and not 5.
    zones.Configure(Zone::VacationDistrict, {5, 7}, 80);
    map_test::HeldInventory inventory;
    inventory.Hold("Gas", 3);
    map_test::RecordingPaidProducts paid;
    map_test::SetCombatPower player;
    player.power = 10;
    game::ExpeditionEntryFee fee(inventory);
    LevelEntry entry(inventory, paid, player, zones, fee);

    entry.TryEnter(Zone::VacationDistrict, 1);
    // Nine gas covers the price of 7, so the second try gets past the gas check and fails on
    // power, 10 against 80.
    inventory.Hold("Gas", 9);
    entry.TryEnter(Zone::VacationDistrict, 1);

    EXPECT_EQ(paid.gasCalls,
              std::vector<std::string>{"7 AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE "
                                       "get_expedition_missing_resource_hard_outcome "
                                       "get_more_resource:expedition_enter"});
    EXPECT_EQ(paid.lowPowerCalls, std::vector<int>{80});
}

// A level the configuration does not have is never entered, and nothing is spent.
TEST(LevelEntry, AnUnknownLevelEntersNothing) {
    map_test::ConfiguredZones zones;
    zones.Configure(Zone::VacationDistrict, {5});
    map_test::HeldInventory inventory;
    game::Resource& gas = inventory.Hold("Gas", 10);
    map_test::RecordingPaidProducts paid;
    map_test::SetCombatPower player;
    game::ExpeditionEntryFee fee(inventory);
    LevelEntry entry(inventory, paid, player, zones, fee);

    // Only level 0 of the first zone is set up. The 10 gas in stock would cover its price of 5, so
    // the refusal does not come from a lack of gas.
    EXPECT_NE(entry.TryEnter(Zone::VacationDistrict, 3), Outcome::Entered);
    EXPECT_NE(entry.TryEnter(Zone::MilitaryBase, 0), Outcome::Entered);
    EXPECT_TRUE(fee.Pay(Zone::VacationDistrict, 3));
    EXPECT_TRUE(fee.Pay(Zone::MilitaryBase, 0));
    EXPECT_EQ(gas.Amount(), 10);
}

// An inventory that reports enough gas it cannot hand over: the held price is refused when the
// built level pays it, so the run does not start unpaid.
TEST(LevelEntry, GasThatCannotBeHandedOverIsRefusedWhenPaid) {
    struct ClaimsGas final : map_test::HeldInventory {
        // Lets the gas check pass with 2 in stock against a price of 5, so that only Pay can
        // notice the shortage.
        bool HaveEnoughResourceAmount(const std::string&, int) override { return true; }
    };
    map_test::ConfiguredZones zones;
    zones.Configure(Zone::VacationDistrict, {5});
    ClaimsGas inventory;
    game::Resource& gas = inventory.Hold("Gas", 2);
    map_test::RecordingPaidProducts paid;
    map_test::SetCombatPower player;
    game::ExpeditionEntryFee fee(inventory);
    LevelEntry entry(inventory, paid, player, zones, fee);

    EXPECT_EQ(entry.TryEnter(Zone::VacationDistrict, 0), Outcome::Entered);
    EXPECT_FALSE(fee.Pay(Zone::VacationDistrict, 0));
    EXPECT_EQ(gas.Amount(), 2);
    // Removes the stock itself, so the gas reference must not be used from here on.
    inventory.held.clear();
    EXPECT_EQ(entry.TryEnter(Zone::VacationDistrict, 0), Outcome::Entered);
    EXPECT_FALSE(fee.Pay(Zone::VacationDistrict, 0)) << "no gas stock";
}

}  // namespace
