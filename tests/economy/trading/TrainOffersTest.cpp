/*
 * Tests the two steps that make a train offer: drawing distinct indices into a trade's requirement
 * table, and copying the packs at those indices into an offer along with the trade's own data. The
 * draw is random, so it is checked over many seeded rounds for its size, range and lack of
 * duplicates. The copy is checked with fixed indices, so its exact order and values can be
 * compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "economy/trading/TrainOffers.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"

namespace game {
namespace {

TrainTrade TradeOf(int maxRequirements, int tableLength) {
    TrainTrade trade;
    trade.identifier = "Train test";
    trade.id = "train_test";
    trade.tier = TradeTier::Tier2;
    trade.tradeDuration = 900;
    trade.reward.amount = 7;
    trade.maxRequirements = maxRequirements;
    for (int i = 0; i < tableLength; ++i) {
        ResourcePack pack;
        // Each amount gives away its index, so a test can tell which pack was taken: index 3 holds
        // 13.
        pack.amount = 10 + i;
        trade.requirements.push_back(pack);
    }
    return trade;
}

TEST(TrainOffersTest, RequirementsAreDistinctIndicesOfTheTableCappedAtItsLength) {
    struct Case {
        const char* name;
        int maxRequirements;
        int tableLength;
        std::size_t drawn;
        bool logged;
    };
    // The last case asks for 6 out of a table of 3: all 3 are drawn and an error is logged. Asking
    // for exactly the table's length is not an error.
    const Case cases[] = {
        {"none asked", 0, 3, 0, false},
        {"some of the table", 2, 5, 2, false},
        {"the whole table", 4, 4, 4, false},
        {"more than the table", 6, 3, 3, true},
    };
    // A fixed seed makes the same draws on every run, so a failure can be repeated.
    engine::RandomStateScope seeded(7U);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> indices =
                GetRequirements(TradeOf(c.maxRequirements, c.tableLength));
            ASSERT_EQ(indices.size(), c.drawn);
            // A set drops duplicates, so the sizes match only if every index is different.
            EXPECT_EQ(std::set<int>(indices.begin(), indices.end()).size(), indices.size());
            EXPECT_TRUE(std::all_of(indices.begin(), indices.end(),
                                    [&](int i) { return i >= 0 && i < c.tableLength; }));
        }
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "asks for"), c.logged);
    }
}

TEST(TrainOffersTest, AnOfferTakesThePacksAtTheIndicesInIndexOrder) {
    TradeOffer templateOffer;
    templateOffer.requiresObjectivesGUIDs = {"objective"};

    // The indices are given in descending order on purpose: amounts of 13 then 11 show that the
    // given order is kept and not sorted.
    const TradeOffer offer = MakeTrainOffer(templateOffer, TradeOf(2, 4), std::vector<int>{3, 1});

    ASSERT_EQ(offer.requiredResourcePacks.size(), 2U);
    EXPECT_EQ(offer.requiredResourcePacks[0]->amount, 13);
    EXPECT_EQ(offer.requiredResourcePacks[1]->amount, 11);
    EXPECT_EQ(offer.identifierName, "Train test");
    EXPECT_EQ(offer.id, "train_test");
    EXPECT_EQ(offer.tradeType, TradeType::Train);
    EXPECT_EQ(offer.tradeTier, TradeTier::Tier2);
    EXPECT_EQ(offer.offerResourceAmount, 7);
    EXPECT_EQ(offer.tradeDuration, 900);
    EXPECT_EQ(offer.requiresObjectivesGUIDs, templateOffer.requiresObjectivesGUIDs);
    EXPECT_EQ(offer.uniqueRequirements, (std::vector<int>{3, 1}));
    // Without given indices, a trade that asks for no requirements yields an offer with no packs.
    EXPECT_TRUE(MakeTrainOffer(templateOffer, TradeOf(0, 4)).requiredResourcePacks.empty());
}

}  // namespace
}  // namespace game
