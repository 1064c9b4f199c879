/*
 * Checks that the engine's random source is repeatable and that its draws keep to their ranges and
 * shapes. A whole run is flattened into a list of numbers by one helper, and two runs are compared
 * by their lists, which shows whether seed and state alone decide the output. The range tests walk
 * tables of bounds, including reversed and extreme ones. The last test does the same for the
 * process-wide source, whose state outlives a test, so it seeds that source before drawing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"

namespace engine {
namespace {

// Every draw flattened to numbers, so two runs can be compared whole.
std::vector<double> DrawAll(RandomGenerator& generator) {
    // Each round adds 14 numbers, so a run gives 280. The calls stay in separate statements
    // because every draw moves the state: a fixed order is what makes two lists comparable. A
    // 32-bit word fits a double exactly, so no difference is rounded away.
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(generator.NextUInt());
        out.push_back(generator.Value());
        out.push_back(generator.Range(-3.5f, 7.25f));
        out.push_back(generator.Range(-10, 10));
        out.push_back(generator.RangeInclusive(1, 6));
        const Vector2 c = generator.InsideUnitCircle();
        const Vector3 s = generator.OnUnitSphere();
        const Quaternion q = generator.Rotation();
        for (double v : {double(c.x), double(c.y), double(s.x), double(s.y), double(s.z),
                         double(q.x), double(q.y), double(q.z), double(q.w)}) {
            out.push_back(v);
        }
    }
    return out;
}

TEST(RandomGenerator, SameSeedReplaysEveryOperationAndOtherSeedsDiffer) {
    RandomGenerator a(77);
    RandomGenerator b(77);
    RandomGenerator c(78);
    const auto first = DrawAll(a);
    EXPECT_EQ(first, DrawAll(b));
    EXPECT_NE(first, DrawAll(c));
}

TEST(RandomGenerator, RawSequenceIsFixedAcrossBuilds) {
    // Replays depend on these exact words; a change here breaks recorded runs.
    RandomGenerator generator(12345);
    std::vector<std::uint32_t> words;
    for (int i = 0; i < 4; ++i) {
        words.push_back(generator.NextUInt());
    }
    EXPECT_EQ(words,
              (std::vector<std::uint32_t>{2314518269u, 2498321016u, 2055377852u, 4042509560u}));
}

TEST(RandomGenerator, StateRestoreReplaysAndZeroStateIsRepaired) {
    RandomGenerator generator(5);
    generator.NextUInt();
    // Saved after one draw, so the restore has to return to the middle of a sequence and not
    // merely to its seed.
    const auto saved = generator.GetState();
    const auto expected = DrawAll(generator);
    generator.SetState(saved);
    EXPECT_EQ(expected, DrawAll(generator));

    // An all-zero state is not kept: the generator ends up in the state that seed 0 gives.
    generator.SetState(RandomGenerator::State{});
    EXPECT_EQ(generator.GetState(), RandomGenerator(0).GetState());
}

TEST(RandomGenerator, IntegerRangesStayInsideTheirBounds) {
    struct Case {
        int min;
        int max;
        bool inclusive;
        int expectedLow;
        int expectedHigh;
        int distinct;  // distinct values expected over the draws (0: do not check)
    };
    // Without the inclusive flag the second bound is left out, so {-2, 3} gives -2 to 2, five
    // values. The inclusive form accepts reversed bounds and keeps both ends. The INT_MIN to
    // INT_MAX rows have a span too wide for an int, which would expose overflow in the range
    // arithmetic.
    const Case cases[] = {
        {3, 4, false, 3, 3, 1},
        {5, 5, false, 5, 5, 1},
        {0, 10, false, 0, 9, 10},
        {-2, 3, false, -2, 2, 5},
        {5, 2, false, 3, 5, 3},  // reversed: (2, 5]
        {INT_MIN, INT_MAX, false, INT_MIN, INT_MAX - 1, 0},
        {1, 6, true, 1, 6, 6},
        {6, 1, true, 1, 6, 6},
        {7, 7, true, 7, 7, 1},
        {INT_MIN, INT_MAX, true, INT_MIN, INT_MAX, 0},
    };
    RandomGenerator generator(9);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most ten values to hit, 2000 draws are ample to see each one, so the distinct
        // count can be exact.
        for (int i = 0; i < 2000; ++i) {
            const int v = c.inclusive ? generator.RangeInclusive(c.min, c.max)
                                      : generator.Range(c.min, c.max);
            ASSERT_GE(v, c.expectedLow) << c.min << ".." << c.max;
            ASSERT_LE(v, c.expectedHigh) << c.min << ".." << c.max;
            seen.insert(v);
        }
        if (c.distinct > 0) {
            EXPECT_EQ(static_cast<int>(seen.size()), c.distinct) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomGenerator, IntegerRangeIsRoughlyUniform) {
    RandomGenerator generator(2024);
    int counts[10] = {};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        ++counts[generator.Range(0, 10)];
    }
    for (int count : counts) {
        // Each of the ten buckets should hold about 10000 draws, and 1000 either way is accepted.
        EXPECT_NEAR(count, draws / 10, draws / 100);
    }
}

TEST(RandomGenerator, FloatRangesIncludeBothEndsInEitherOrder) {
    struct Case {
        float min;
        float max;
    };
    // Covers equal ends, reversed ends and a span of 2e30, which still fits a float. Both ends are
    // legal results, so the checks are not strict.
    const Case cases[] = {
        {0.0f, 1.0f}, {2.0f, 2.0f}, {-5.0f, 5.0f}, {3.0f, -1.0f}, {1e30f, -1e30f}};
    RandomGenerator generator(3);
    for (const Case& c : cases) {
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float v = generator.Range(c.min, c.max);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const float v = generator.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomGenerator, GeometricDrawsHaveTheirShapes) {
    RandomGenerator generator(11);
    float farthestInCircle = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float circle = generator.InsideUnitCircle().Magnitude();
        const float ball = generator.InsideUnitSphere().Magnitude();
        ASSERT_LE(circle, 1.0f + 1e-6f);
        ASSERT_LE(ball, 1.0f + 1e-6f);
        ASSERT_NEAR(generator.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        const Quaternion q = generator.Rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        farthestInCircle = std::max(farthestInCircle, circle);
    }
    // Guards against draws confined to a smaller disc, which would pass the upper limit above.
    EXPECT_GT(farthestInCircle, 0.95f);
}

TEST(Random, GlobalSourceReseedsAndScopesRestoreIt) {
    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Value();
    // Reseeding must be followed by the same calls in the same order, since each draw depends on
    // those before it.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);

    const auto before = Random::GetState();
    {
        // Inside the scope the global source must match a separate generator seeded with 7. The
        // draws move the global state, so the final comparison holds only if leaving the block
        // puts the old state back.
        RandomStateScope scope(7);
        RandomGenerator expected(7);
        EXPECT_EQ(Random::Range(0, 1000000), expected.Range(0, 1000000));
        Random::Rotation();
    }
    EXPECT_EQ(Random::GetState(), before);
}

}  // namespace
}  // namespace engine
