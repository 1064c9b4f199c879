/*
 * Checks the price of entering a boss fight: the texts that show it, the gas and shop offers that
 * help to meet it, and the payment itself. Payment tests build an entry from an inventory, a
 * combat power source and two recorders that stand in for the dialogs and the token offer. One
 * attempt checks gas, power and tokens in that order, stops at the first shortfall with one
 * prompt, and spends only when all three pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/balance/BossesBalance.h"
#include "config/remote/OfferTypeId.h"
#include "expeditions/bosses/BossFightEntry.h"
#include "expeditions/bosses/BossRequirements.h"
#include "expeditions/bosses/ExpeditionBossTokensWidget.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/expeditions/map/MapDoubles.h"

namespace {

namespace br = game::boss_requirements;
using Outcome = game::BossFightEntry::Outcome;

class RecordingOffers final : public game::IOfferFacade {
public:
    void ShowOffer(game::OfferTypeId type) override { shown.push_back(type); }
    std::vector<game::OfferTypeId> shown;
};

TEST(BossRequirementTexts, ShortfallsReadRedAndTokensOnlyWhenNoneAreHeld) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {br::CombatPowerText(828, 828), "<color=green>828</color> / 828"},
        {br::CombatPowerText(827, 828), "<color=red>827</color> / 828"},
        {br::GasText(4, 5), "<color=red>4</color> / 5"},
        {br::GasText(5, 5), "<color=green>5</color> / 5"},
        {br::TokensText(1, 2), "<color=green>1</color> / 2"},
        {br::TokensText(0, 1), "<color=red>0</color> / 1"},
        {game::ExpeditionBossTokensWidget::CounterText(2, 2), "2 / 2"},
        {game::ExpeditionBossTokensWidget::CounterText(5, 2), "5 / 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(BossRequirementTexts, GetMoreGasTopsUpToTheLimitOnceTheFightIsPaidFor) {
    const struct {
        int gas;
        // The amount to top up to, for a fight costing 5 and a limit of 20. Below 5 the offer
        // reaches the cost, from 5 to 19 it reaches the limit, and from 20 on there is none.
        std::optional<int> offered;
    } cases[] = {{20, std::nullopt}, {25, std::nullopt}, {7, 20}, {5, 20}, {3, 5}, {0, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(br::GasToOffer(c.gas, 5, 20), c.offered) << c.gas << " gas";
    }
}

TEST(BossRequirementTexts, TheShopOpensOnWeeklyOffersUntilTheScrapPackIsBoughtUp) {
    game::ShopPurchaseInfo bought;
    // Null stands for no purchase record and counts as nothing bought.
    EXPECT_TRUE(br::OpensWeeklyOffers(nullptr, 2));
    bought.purchaseCount = 1;
    EXPECT_TRUE(br::OpensWeeklyOffers(&bought, 2));
    bought.purchaseCount = 2;
    EXPECT_FALSE(br::OpensWeeklyOffers(&bought, 2));
}

// One attempt: what is held before it, the outcome, what is left, and how many prompts of each
// kind were raised.
struct EntryCase {
    const char* name;
    int gas;
    int combatPower;
    int tokens;
    Outcome outcome;
    int gasLeft;
    int tokensLeft;
    std::size_t gasDialogs;
    std::size_t lowPowerDialogs;
    std::size_t tokenOffers;
};

// The balance's defaults: 5 gas and 1 token; the fight asks 828 combat power.
TEST(BossFightEntry, ChecksGasThenPowerThenTokensAndSpendsGasThenTokensOnlyOnEntry) {
    const EntryCase cases[] = {
        {"all met", 10, 900, 2, Outcome::Paid, 5, 1, 0, 0, 0},
        {"exactly met, power equal", 5, 828, 1, Outcome::Paid, 0, 0, 0, 0, 0},
        {"short of everything: only gas", 0, 10, 0, Outcome::NotEnoughGas, 0, 0, 1, 0, 0},
        {"short of power and tokens: only power", 5, 827, 0, Outcome::NotEnoughCombatPower, 5, 0, 0,
         1, 0},
        {"short of tokens", 5, 900, 0, Outcome::NotEnoughTokens, 5, 0, 0, 0, 1},
    };
    for (const EntryCase& c : cases) {
        map_test::HeldInventory inventory;
        game::Resource& gas = inventory.Hold("Gas", c.gas);
        game::Resource& tokens = inventory.Hold("BossToken", c.tokens);
        std::vector<std::string> spent;
        // Notes each change of amount in order, so the test sees which resource was spent first
        // and not just the totals. It is subscribed after the amounts are set up, so those do not
        // show in the list.
        const auto record = [&](game::Resource& r, int, int change, std::string_view source) {
            spent.push_back(r.Key() + " " + std::to_string(change) + " " + std::string(source));
        };
        gas.OnAmountChanged.Subscribe(record);
        tokens.OnAmountChanged.Subscribe(record);
        map_test::RecordingPaidProducts paid;
        map_test::SetCombatPower power;
        power.power = c.combatPower;
        RecordingOffers offers;

        game::BossFightEntry entry(inventory, paid, power, offers);
        EXPECT_EQ(entry.TryPay(game::BossesBalance{}, 828), c.outcome) << c.name;

        EXPECT_EQ(gas.Amount(), c.gasLeft) << c.name;
        EXPECT_EQ(tokens.Amount(), c.tokensLeft) << c.name;
        EXPECT_EQ(paid.gasCalls.size(), c.gasDialogs) << c.name;
        EXPECT_EQ(paid.lowPowerCalls.size(), c.lowPowerDialogs) << c.name;
        EXPECT_EQ(offers.shown.size(), c.tokenOffers) << c.name;
        if (c.outcome == Outcome::Paid) {
            // Gas must go first. The refund test below relies on the token spend being the step
            // that can still fail.
            EXPECT_EQ(spent, (std::vector<std::string>{"Gas -5 expedition_enter",
                                                       "BossToken -1 expedition_enter"}))
                << c.name;
        } else {
            // A refused attempt must not touch the amounts even for a moment, which comparing the
            // final totals would not reveal.
            EXPECT_TRUE(spent.empty()) << c.name;
        }
    }
    map_test::HeldInventory inventory;
    // The recorded request starts with 5, the full cost, and not with the 2 that are missing.
    inventory.Hold("Gas", 3);
    inventory.Hold("BossToken", 0);
    map_test::RecordingPaidProducts paid;
    map_test::SetCombatPower power;
    RecordingOffers offers;
    game::BossFightEntry(inventory, paid, power, offers).TryPay(game::BossesBalance{}, 0);
    EXPECT_EQ(paid.gasCalls,
              (std::vector<std::string>{"5 AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE "
                                        "get_expedition_missing_resource_hard_outcome "
                                        "get_more_resource:expedition_enter"}));
}

// An inventory that reports tokens it cannot spend.
class PromisingInventory final : public map_test::HeldInventory {
public:
    // Answers yes for gas as well as tokens, so the attempt passes both checks and reaches the
    // spending.
    bool HaveEnoughResourceAmount(const std::string&, int) override { return true; }
};

TEST(BossFightEntry, ARefusedTokenSpendGivesTheGasBackAndEntersNothing) {
    PromisingInventory inventory;
    game::Resource& gas = inventory.Hold("Gas", 10);
    // With no token held, the spend fails after 5 gas has already been taken.
    inventory.Hold("BossToken", 0);
    map_test::RecordingPaidProducts paid;
    map_test::SetCombatPower power;
    RecordingOffers offers;

    EXPECT_EQ(game::BossFightEntry(inventory, paid, power, offers).TryPay(game::BossesBalance{}, 0),
              Outcome::SpendRefused);
    // The 5 gas is returned, which brings the amount back from 5 to 10.
    EXPECT_EQ(gas.Amount(), 10);
}

}  // namespace
