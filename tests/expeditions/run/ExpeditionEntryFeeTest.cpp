/*
 * Checks how a held entry fee is settled: paid, dropped, or given up because something else was
 * built. Each table row drives the same hold through its own settle function, and one shared test
 * compares the gas left, the results of Pay and the sources of the stock changes. A separate test
 * covers an inventory that has no gas at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "expeditions/run/ExpeditionEntryFee.h"
#include "tests/expeditions/map/MapDoubles.h"

namespace {

using game::ExpeditionEntryFee;
using Zone = game::ExpeditionZoneName;

// What the build does with the card's held price: 5 gas of level 1 of the first zone, held
// over a stock of 10.
struct FeeCase {
    const char* name;
    void (*settle)(ExpeditionEntryFee& fee, std::vector<bool>& paid);
    int gasLeft;
    std::vector<bool> paid;
};

const FeeCase kCases[] = {
    {"paid for the built level, once",
     [](ExpeditionEntryFee& fee, std::vector<bool>& paid) {
         paid.push_back(fee.Pay(Zone::VacationDistrict, 1));
         // The first call spent the hold, 10 - 5 = 5. Nothing is held any more, so this one
         // succeeds without taking gas.
         paid.push_back(fee.Pay(Zone::VacationDistrict, 1));
     },
     5,
     {true, true}},
    {"dropped after a failed load",
     [](ExpeditionEntryFee& fee, std::vector<bool>& paid) {
         fee.Drop();
         paid.push_back(fee.Pay(Zone::VacationDistrict, 1));
     },
     10,
     {true}},
    {"another level built: given up unspent",
     [](ExpeditionEntryFee& fee, std::vector<bool>& paid) {
         // Level 0 does not match the held level 1, so the hold is given up, yet the call
         // succeeds. The next call names the right level but finds nothing to spend, and the stock
         // stays at 10.
         paid.push_back(fee.Pay(Zone::VacationDistrict, 0));
         paid.push_back(fee.Pay(Zone::VacationDistrict, 1));
     },
     10,
     {true, true}},
    {"another zone built: given up unspent",
     [](ExpeditionEntryFee& fee, std::vector<bool>& paid) {
         paid.push_back(fee.Pay(Zone::MilitaryBase, 1));
     },
     10,
     {true}},
};

TEST(ExpeditionEntryFee, SpendsTheHeldGasOnlyForTheLevelItWasHeldFor) {
    for (const FeeCase& c : kCases) {
        map_test::HeldInventory inventory;
        game::Resource& gas = inventory.Hold("Gas", 10);
        std::vector<std::string> sources;
        // Subscribed after the stock of 10 is in place, so only changes made by the fee are
        // recorded.
        gas.OnAmountChanged.Subscribe([&](game::Resource&, int, int, std::string_view source) {
            sources.emplace_back(source);
        });
        ExpeditionEntryFee fee(inventory);
        fee.Hold(Zone::VacationDistrict, 1, 5);
        std::vector<bool> paid;

        c.settle(fee, paid);

        EXPECT_EQ(gas.Amount(), c.gasLeft) << c.name;
        EXPECT_EQ(paid, c.paid) << c.name;
        const bool spent = c.gasLeft != 10;
        EXPECT_EQ(sources,
                  spent ? std::vector<std::string>{"expedition_enter"} : std::vector<std::string>{})
            << c.name;
    }
}

TEST(ExpeditionEntryFee, WithoutAGasStockThePaymentIsRefusedAndNamed) {
    engine::LogCapture log;
    map_test::HeldInventory inventory;
    ExpeditionEntryFee fee(inventory);
    fee.Hold(Zone::VacationDistrict, 1, 5);

    EXPECT_FALSE(fee.Pay(Zone::VacationDistrict, 1));
    EXPECT_TRUE(log.Contains("The 5 gas of VacationDistrict level 1 could not be spent"));
    // The refused payment cleared the hold as well, so a repeat does not fail again.
    EXPECT_TRUE(fee.Pay(Zone::VacationDistrict, 1)) << "nothing held any more";
}

}  // namespace
