/*
 * Checks the seeded generator, the picks and shuffles built on it, and the weighted pick that
 * takes it as an argument. Most tests build two modules from one seed, run one through the method
 * under test and the other through raw or simpler draws, then compare results or next outputs.
 * Equal next outputs mean both consumed the same number of draws, so the tests fix how much of the
 * sequence a call uses as well as what it returns. A call that draws more or less than before
 * shifts every later result from that seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/contracts/world/MapType.h"
#include "foundation/utils/Helper.h"
#include "foundation/utils/MTRandomModule.h"

namespace game {
namespace {

TEST(MTRandomModule, MatchesTheReferenceGenerator) {
    MTRandomModule reference(5489);
    EXPECT_EQ(reference.NextUInt32(), 3499211612u);

    // Layout seeds are stored in saves, so these sequences are fixed for good.
    struct Case {
        int min;
        int max;
        int count;
        std::vector<int> expected;
    };
    // The upper bound is inclusive here, so 0 to 2 holds three values and a count of 3 uses all of
    // them. GetRandomRange for ints leaves its upper bound out.
    const Case cases[] = {
        {0, 2, 3, {2, 0, 1}},
        {0, 8, 9, {2, 0, 6, 5, 7, 8, 3, 1, 4}},
    };
    for (const Case& c : cases) {
        // A fresh module per case keeps each expected sequence independent of the draws made by
        // the case before it.
        MTRandomModule module(123);
        EXPECT_EQ(module.RandomRangeUniqueSequence(c.min, c.max, c.count), c.expected);
    }
}

TEST(MTRandomModule, RawFormsDeriveFromOneOutputEach) {
    MTRandomModule module(99);
    MTRandomModule twin(99);
    // The two modules advance in step, one raw output per round. A form that took two outputs, or
    // none, would make the following rounds mismatch as well.
    for (int i = 0; i < 200; ++i) {
        const std::uint32_t raw = twin.NextUInt32();
        switch (i % 4) {
            case 0:
                // The division is done in double and then narrowed, so the largest raw values
                // round up to exactly 1.0f. That is why the edge test below accepts 1.0.
                EXPECT_EQ(module.GetRandomFloat(), static_cast<float>(raw / 4294967296.0));
                break;
            case 1:
                // The shift leaves 31 bits, so the cast to int cannot go negative, and 7 is the
                // span 17 - 10. A raw value of 3499211612 becomes 1749605806, whose remainder is
                // 4, giving 14; 17 itself is never returned.
                EXPECT_EQ(module.GetRandomRange(10, 17), static_cast<int>((raw >> 1) % 7) + 10);
                break;
            case 2:
                EXPECT_EQ(module.GetRandomRange(-2.0f, 6.0f),
                          -2.0f + 8.0f * static_cast<float>(raw / 4294967296.0));
                break;
            default:
                EXPECT_EQ(module.Chance(0.5f), static_cast<float>(raw / 4294967296.0) < 0.5f);
        }
    }
}

TEST(MTRandomModule, RangesAndChancesAtTheirEdges) {
    MTRandomModule module(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(module.GetRandomRange(3, 4), 3);
        // Equal float bounds are valid and still cost a draw, whereas equal int bounds throw
        // further down.
        EXPECT_EQ(module.GetRandomRange(2.0f, 2.0f), 2.0f);
        EXPECT_FALSE(module.Chance(0.0f));
        const float unit = module.GetRandomFloat();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LE(unit, 1.0f);
    }
    // An empty or reversed span is refused before any draw.
    MTRandomModule twin(7);
    for (int i = 0; i < 400; ++i) {  // four draws per round above
        twin.NextUInt32();
    }
    EXPECT_THROW(module.GetRandomRange(4, 4), std::invalid_argument);
    EXPECT_THROW(module.GetRandomRange(5, 1), std::invalid_argument);
    EXPECT_EQ(module.NextUInt32(), twin.NextUInt32());
}

TEST(MTRandomModule, UniqueSequenceCountsAndRanges) {
    struct Case {
        int min;
        int max;
        int count;
        std::vector<int> sortedExpected;
        bool logsError;
        // True when the call must leave the module ahead of its untouched twin.
        bool draws;
    };
    // Asking for 5 values from 0 to 3, which holds only 4, logs an error and returns nothing
    // instead of a shorter list. A zero or negative count over a valid range is simply an empty
    // result with no error.
    const Case cases[] = {
        {0, 4, 5, {0, 1, 2, 3, 4}, false, true},
        {0, 3, 5, {}, true, false},
        {7, 7, 1, {7}, false, true},
        {0, 9, 0, {}, false, false},
        {0, 9, -3, {}, false, false},
        {5, 3, 0, {}, true, false},  // the range check comes first, as for any count but 1
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        MTRandomModule module(31);
        MTRandomModule twin(31);
        std::vector<int> sequence = module.RandomRangeUniqueSequence(c.min, c.max, c.count);
        // The order depends on the seed, so only the set of values is compared; a duplicate would
        // still show up as a mismatch.
        std::sort(sequence.begin(), sequence.end());
        EXPECT_EQ(sequence, c.sortedExpected) << c.min << " " << c.max << " " << c.count;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error,
                               "RandomRangeUniqueSequence: count is bigger then range"),
                  c.logsError);
        EXPECT_EQ(module.NextUInt32() != twin.NextUInt32(), c.draws);
    }
    // count 1 skips the range check, so a reversed range leaves nothing to draw from.
    MTRandomModule module(31);
    EXPECT_THROW(module.RandomRangeUniqueSequence(5, 3, 1), std::invalid_argument);
}

// Each position swaps with a partner drawn from the whole list, not from the part still to be
// visited. Narrowing the range would change the order that a given seed produces, so the expected
// list is built with the same loop on the twin.
TEST(MTRandomModule, ShuffleSwapsOverTheWholeList) {
    MTRandomModule module(2);
    MTRandomModule twin(2);
    std::vector<int> list{10, 11, 12, 13, 14};
    std::vector<int> expected = list;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::swap(expected[i], expected[twin.GetRandomRange(0, 5)]);
    }
    EXPECT_EQ(&module.Shuffle(list), &list);
    EXPECT_EQ(list, expected);

    std::vector<int> single{42};
    module.Shuffle(single);
    // A one-element list still takes its draw although nothing can move, so the twin has to take
    // one too before the outputs are compared.
    twin.GetRandomRange(0, 1);
    EXPECT_EQ(single, std::vector<int>{42});
    EXPECT_EQ(module.NextUInt32(), twin.NextUInt32());  // exactly one draw
}

TEST(MTRandomModule, RandomResultSkipsExcludedAndRepeatedElements) {
    struct Case {
        std::vector<std::string> list;
        std::vector<std::string> except;
        std::vector<std::string> possible;  // empty: the default value without a draw
    };
    const Case cases[] = {
        {{"A", "A", "B"}, {"B"}, {"A"}},
        {{"A", "A", "B"}, {"A", "B"}, {}},
        {{}, {}, {}},
        {{"A", "B", "C"}, {}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        MTRandomModule module(5);
        MTRandomModule twin(5);
        for (int i = 0; i < 30; ++i) {
            const std::string pick = module.RandomResult(c.list, c.except);
            if (c.possible.empty()) {
                EXPECT_EQ(pick, "");
            } else {
                EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), pick), c.possible.end());
            }
        }
        // The next outputs match only if none of the 30 picks drew. The first case has a single
        // possible result, "A", and must still have advanced the module.
        EXPECT_EQ(module.NextUInt32() == twin.NextUInt32(), c.possible.empty());
    }
    MTRandomModule module(5);
    EXPECT_EQ(module.RandomResult(std::vector<int>{}), 0);
}

TEST(MTRandomModule, EnumValuesHonourExclusions) {
    MTRandomModule module(8);
    // Together with the two values accepted below, this list has to cover the whole enum. A new
    // MapType value must be added here or to the accepted pair; otherwise it can turn up as a
    // pick, and the exclusion of everything further down no longer leaves nothing to choose.
    const std::vector<MapType> exclude{
        MapType::CampHub,    MapType::TutorialZone, MapType::Expedition,      MapType::Driving,
        MapType::AirportHub, MapType::Unknown,      MapType::DrivingToCampHub};
    for (int i = 0; i < 50; ++i) {
        const MapType value = module.GetRandomEnumValue<MapType>(exclude);
        EXPECT_TRUE(value == MapType::WendriksIslandHub || value == MapType::ZombieNest);
    }
    std::vector<MapType> all = exclude;
    all.push_back(MapType::WendriksIslandHub);
    all.push_back(MapType::ZombieNest);
    // The exception is caught by hand because its message is checked as well as its type.
    try {
        module.GetRandomEnumValue<MapType>(all);
        ADD_FAILURE() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No values available after exclusions.");
    }
}

TEST(SeededWeightedRandom, RefusesBadArraysAndWalksHalfOpenIntervals) {
    struct BadCase {
        std::vector<float> weights;
        std::vector<int> outcomes;
        const char* message;
    };
    const BadCase bad[] = {
        {{}, {}, "Weights and outcomes arrays must have the same non-zero length."},
        {{1.0f, 2.0f}, {1}, "Weights and outcomes arrays must have the same non-zero length."},
        {{0.0f, 0.0f}, {1, 2}, "Sum of weights must be positive."},
        {{2.0f, -3.0f}, {1, 2}, "Sum of weights must be positive."},
    };
    // The same module goes through the refused calls and is then compared with a fresh twin, so a
    // refusal that consumed a draw would upset the picks below.
    MTRandomModule module(4);
    for (const BadCase& c : bad) {
        try {
            Helper::WeightedRandom<int>(c.weights, c.outcomes, module);
            ADD_FAILURE() << "expected " << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }

    // One float draw over [0, total] per pick; a zero weight is never chosen.
    MTRandomModule twin(4);
    const std::vector<float> weights{0.0f, 5.0f};
    const std::vector<char> outcomes{'a', 'b'};
    for (int i = 0; i < 100; ++i) {
        const float r = twin.GetRandomRange(0.0f, 5.0f);
        EXPECT_EQ(Helper::WeightedRandom<char>(weights, outcomes, module), r < 5.0f ? 'b' : 'a');
    }
    const std::vector<float> thirds{1.0f, 1.0f, 1.0f};
    const std::vector<int> indices{0, 1, 2};
    for (int i = 0; i < 100; ++i) {
        const float r = twin.GetRandomRange(0.0f, 3.0f);
        // Unit weights give the intervals [0, 1), [1, 2) and [2, 3), so truncating r yields the
        // index: 2.4 picks 2. An r of exactly 3 lies in none of them and gives the first outcome.
        EXPECT_EQ(Helper::WeightedRandom<int>(thirds, indices, module), r < 3.0f ? int(r) : 0);
    }
}

}  // namespace
}  // namespace game
