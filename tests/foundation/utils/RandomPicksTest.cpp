/*
 * Checks the random picks, shuffles and weighted choices that use the engine's shared random
 * state. That state is saved and compared to show whether a call drew from it, or rewound to
 * replay the same draws by hand. Where only the distribution matters, many draws are counted and
 * compared with the expected shares within a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/utils/Helper.h"
#include "foundation/utils/RandomPicks.h"

namespace game {
namespace {

using engine::Random;
using engine::RandomStateScope;

TEST(RandomPicks, EmptyListsGiveTheDefaultWithoutDrawingAndEmptyArraysFail) {
    RandomStateScope scope(1);
    const auto before = Random::GetState();
    // A vector and a span behave differently when empty: the vector form returns a default value,
    // while the span form below throws.
    EXPECT_EQ(Extensions::RandomResult(std::vector<int>{}), 0);
    EXPECT_EQ(Extensions::RandomResult(std::vector<std::string>{}), "");
    EXPECT_EQ(Extensions::RandomIndex(std::span<const int>{}), 0);
    EXPECT_EQ(Random::GetState(), before);

    EXPECT_THROW(Extensions::RandomResult(std::span<const int>{}), std::out_of_range);
    EXPECT_THROW(Extensions::RandomResultApartIndex(std::vector<int>{}, 0), std::out_of_range);
}

TEST(RandomPicks, ApartIndexNeverReturnsTheExcludedIndex) {
    struct Case {
        std::vector<char> list;
        int apartIndex;
        std::set<int> possibleIndices;
    };
    // With a single element the exclusion cannot be honoured, so index 0 is returned even when it
    // is the excluded one. An excluded index past the end, such as 7 of 3, rules nothing out.
    const Case cases[] = {
        {{'a'}, 0, {0}},
        {{'a'}, 5, {0}},
        {{'a', 'b', 'c'}, 1, {0, 2}},
        {{'a', 'b', 'c'}, 7, {0, 1, 2}},
        {{'a', 'b'}, 0, {1}},
    };
    RandomStateScope scope(2);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            const auto [value, index] = Extensions::RandomResultApartIndex(c.list, c.apartIndex);
            // The value and the index come back together and must describe the same element.
            EXPECT_EQ(value, c.list[index]);
            seen.insert(index);
        }
        EXPECT_EQ(seen, c.possibleIndices);
    }
}

TEST(RandomPicks, RandomApartRemovesOnlyTheFirstOccurrence) {
    RandomStateScope scope(3);
    const std::vector<std::string> array{"A", "B", "A"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Extensions::RandomApart(std::span<const std::string>(array), std::string("A")));
    }
    // Only the first "A" is taken out, which leaves "B" and the second "A", so both are still
    // possible. Below, taking out the sole element leaves nothing and gives an empty string.
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B"}));
    const std::vector<std::string> only{"A"};
    EXPECT_EQ(Extensions::RandomApart(std::span<const std::string>(only), std::string("A")), "");
}

TEST(RandomPicks, ShuffleIsAForwardPassWithOneDrawPerElement) {
    RandomStateScope scope(4);
    std::vector<int> list(8);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> expected = list;
    const auto start = Random::GetState();
    for (int i = 0; i < 8; ++i) {
        // Position i swaps with a partner from i to the end, so settled positions are not touched
        // again. The seeded module's Shuffle draws over the whole list instead.
        std::swap(expected[i], expected[Random::Range(i, 8)]);
    }
    const auto end = Random::GetState();
    // Rewinding gives Shuffle the same draws as the loop above. Without it, both the order and the
    // end state would differ.
    Random::SetState(start);
    Extensions::Shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(Random::GetState(), end);
}

TEST(RandomPicks, ListShuffleIsBackwardWithItsOwnGenerator) {
    RandomStateScope scope(7);
    const auto before = Random::GetState();
    std::vector<int> sorted(6);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 200; ++run) {
        std::vector<int> list = sorted;
        // The extra argument selects the overload that leaves the engine's random state alone,
        // which the comparison after the loop confirms.
        Extensions::Shuffle(list, Extensions::ownGenerator);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), sorted.begin()));
        orders.insert(list);
    }
    EXPECT_EQ(Random::GetState(), before);
    // Six elements have 720 orders, and 200 random runs should hit about 175 different ones, so
    // 150 leaves room for chance.
    EXPECT_GT(orders.size(), 150u);  // each call draws from a fresh, differently seeded generator

    std::vector<int> one{5};
    std::vector<int> none;
    Extensions::Shuffle(one, Extensions::ownGenerator);
    Extensions::Shuffle(none, Extensions::ownGenerator);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(EngineWeightedRandom, PicksInProportionToTheWeights) {
    struct Case {
        std::vector<float> weights;
        std::vector<double> shares;
    };
    // A share is the weight divided by the sum of the positive weights: 3 of 4 gives 0.75. A
    // negative weight counts as zero, so -4 does not reduce the total.
    const Case cases[] = {
        {{1.0f, 1.0f}, {0.5, 0.5}},  // a first weight of 1 is picked, too
        {{0.0f, 5.0f}, {0.0, 1.0}},
        {{3.0f, 0.0f, 1.0f}, {0.75, 0.0, 0.25}},
        {{1.0f, -4.0f, 1.0f}, {0.5, 0.0, 0.5}},
        {{0.25f, 0.75f}, {0.25, 0.75}},
    };
    RandomStateScope scope(5);
    const int draws = 20000;
    for (const Case& c : cases) {
        std::vector<int> outcomes(c.weights.size());
        std::iota(outcomes.begin(), outcomes.end(), 0);
        std::vector<int> counts(c.weights.size());
        for (int i = 0; i < draws; ++i) {
            // Each outcome equals its own index, so the pick can be used directly as the counter's
            // index.
            ++counts[Helper::WeightedRandom<int>(c.weights, outcomes)];
        }
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_NEAR(counts[i] / double(draws), c.shares[i], 0.02) << "outcome " << i;
            if (c.shares[i] == 0.0) {
                // The tolerance alone would let up to 400 wrong picks through, so an outcome with
                // no share is also required to have a count of exactly zero.
                EXPECT_EQ(counts[i], 0);
            }
        }
    }
    const std::vector<int> intWeights{1, 3};
    const std::vector<char> letters{'x', 'y'};
    int xs = 0;
    for (int i = 0; i < draws; ++i) {
        xs += Helper::WeightedRandom<char>(intWeights, letters) == 'x' ? 1 : 0;
    }
    EXPECT_NEAR(xs / double(draws), 0.25, 0.02);
}

TEST(EngineWeightedRandom, DegenerateInputsFallBackOrFail) {
    engine::LogCapture log;
    const std::vector<int> outcomes{7, 8, 9};
    // Without a usable weight this overload falls back to the last outcome, while the overload
    // taking a seeded module throws for the same input.
    EXPECT_EQ(Helper::WeightedRandom<int>(std::vector<float>{}, outcomes), 9);
    EXPECT_EQ(Helper::WeightedRandom<int>(std::vector<float>{0.0f, 0.0f}, outcomes), 9);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no positive weight"));
    EXPECT_THROW(Helper::WeightedRandom<int>(std::vector<float>{1.0f}, std::vector<int>{}),
                 std::out_of_range);
    // This test sets no seed, so the throw for four weights and three outcomes must not depend on
    // which weight a draw lands on.
    EXPECT_THROW(Helper::WeightedRandom<int>(std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}, outcomes),
                 std::out_of_range);
}

TEST(RollChance, ComparesOneDrawWithTheChance) {
    RandomStateScope scope(6);
    struct Case {
        float chance;
        double share;
    };
    // Chances outside 0 to 1 are accepted and act like the nearer end: 2 hits as often as 1, and
    // -0.1 as rarely as 0.
    const Case cases[] = {{1.0f, 1.0}, {2.0f, 1.0}, {-0.1f, 0.0}, {0.3f, 0.3}};
    for (const Case& c : cases) {
        int hits = 0;
        for (int i = 0; i < 10000; ++i) {
            hits += Helper::RollChance(c.chance) ? 1 : 0;
        }
        EXPECT_NEAR(hits / 10000.0, c.share, 0.02) << c.chance;
    }
}

}  // namespace
}  // namespace game
