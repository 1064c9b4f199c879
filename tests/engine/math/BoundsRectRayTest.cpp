/*
 * Checks the box, rectangle and ray types, with emphasis on which edges count as inside. A Bounds
 * is closed: points on its faces are contained and touching boxes intersect. A Rect is half open:
 * its minimum edges belong to it and its maximum edges do not, so rectangles that share an edge do
 * not overlap. A Ray stores a unit direction, which makes the argument of GetPoint a distance.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "MathTestUtil.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Bounds, ShapeAndQueries) {
    // The arguments are centre and full size, so the extents are half of the second one.
    Bounds box{{1, 2, 3}, {2, 4, 6}};
    ExpectNear(box.Extents(), {1, 2, 3});
    ExpectNear(box.Min(), {0, 0, 0});
    ExpectNear(box.Max(), {2, 4, 6});
    ExpectNear(box.Size(), {2, 4, 6});

    const struct {
        Vector3 point;
        bool inside;
    } points[] = {{{1, 2, 3}, true},
                  {{0, 0, 0}, true},
                  {{2, 4, 6}, true},
                  {{2.01f, 1, 1}, false},
                  {{1, -0.01f, 1}, false}};
    for (const auto& p : points) {
        EXPECT_EQ(box.Contains(p.point), p.inside) << p.point;
    }
    // The point is clamped axis by axis: x 5 drops to 2, y 2 stays, z -1 rises to 0.
    ExpectNear(box.ClosestPoint({5, 2, -1}), {2, 2, 0});

    // The first box spans x from 2 to 4 and meets the face at x = 2; moved by 0.5 it starts at 2.5
    // and misses.
    const struct {
        Bounds other;
        bool intersects;
    } others[] = {{Bounds{{3, 2, 3}, {2, 2, 2}}, true},  // touching faces count
                  {Bounds{{3.5f, 2, 3}, {2, 2, 2}}, false},
                  {Bounds{{1, 2, 3}, {0.1f, 0.1f, 0.1f}}, true},
                  {Bounds{{1, 10, 3}, {1, 1, 1}}, false}};
    for (const auto& o : others) {
        EXPECT_EQ(box.Intersects(o.other), o.intersects) << o.other.Center();
        EXPECT_EQ(o.other.Intersects(box), o.intersects) << o.other.Center();
    }
}

TEST(Bounds, GrowingOperations) {
    // A box of zero size still counts as the point at its centre, so the origin stays inside after
    // growing.
    Bounds box{Vector3::zero, Vector3::zero};
    box.Encapsulate({2, -1, 0});
    ExpectNear(box.Min(), {0, -1, 0});
    ExpectNear(box.Max(), {2, 0, 0});
    // The added box spans -1 to 1 in x and y and 4 to 6 in z; the result is the union of both.
    box.Encapsulate(Bounds{{0, 0, 5}, {2, 2, 2}});
    ExpectNear(box.Min(), {-1, -1, 0});
    ExpectNear(box.Max(), {2, 1, 6});
    box.Expand(2.0f);  // size grows by 2, each face moves by 1
    ExpectNear(box.Min(), {-2, -2, -1});
    ExpectNear(box.Max(), {3, 2, 7});
    box.Expand({0, 0, 2});
    ExpectNear(box.Size(), {5, 4, 10});
    box.SetMinMax({0, 0, 0}, {1, 1, 1});
    ExpectNear(box.Center(), {0.5f, 0.5f, 0.5f});
}

TEST(Bounds, ValueEqualityAndSetKeys) {
    const Bounds a{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(a, Bounds({1, 2, 3}, {4, 5, 6}));
    EXPECT_NE(a, Bounds({1, 2, 3}, {4, 5, 7}));
    // Zero and negative zero compare equal, so their hashes must agree too, or the set below would
    // hold three entries instead of two.
    EXPECT_EQ(Bounds({0, 0, 0}, {1, 1, 1}), Bounds({-0.0f, 0, 0}, {1, 1, 1}));
    std::unordered_set<Bounds> set{a, Bounds({1, 2, 3}, {4, 5, 6}), Bounds({0, 0, 0}, {1, 1, 1}),
                                   Bounds({-0.0f, 0, 0}, {1, 1, 1})};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Rect, EdgesCornersAndOverlap) {
    const Rect rect{1, 2, 4, 3};
    EXPECT_EQ(rect.Min(), Vector2(1, 2));
    EXPECT_EQ(rect.Max(), Vector2(5, 5));
    EXPECT_EQ(rect.Center(), Vector2(3, 3.5f));
    const struct {
        Vector2 point;
        bool inside;
    } points[] = {{{1, 2}, true},
                  {{4.99f, 4.99f}, true},
                  {{5, 3}, false},
                  {{3, 5}, false},
                  {{0.99f, 3}, false}};
    for (const auto& p : points) {
        EXPECT_EQ(rect.Contains(p.point), p.inside) << p.point;
    }
    // The corners start at the minimum and run clockwise when y points up.
    const auto corners = rect.Corners();
    EXPECT_EQ(corners[0], Vector2(1, 2));
    EXPECT_EQ(corners[1], Vector2(1, 5));
    EXPECT_EQ(corners[2], Vector2(5, 5));
    EXPECT_EQ(corners[3], Vector2(5, 2));

    EXPECT_TRUE(rect.Overlaps({4, 4, 2, 2}));
    EXPECT_FALSE(rect.Overlaps({5, 2, 1, 1}));  // shared edge only
    EXPECT_FALSE(rect.Overlaps({-3, 2, 1, 1}));
    // A negative width still describes the same area.
    const Rect flipped{5, 2, -4, 3};
    // The span from x = 5 with width -4 is sorted into 1 to 5 before it is used.
    EXPECT_EQ(flipped.Min(), Vector2(1, 2));
    EXPECT_TRUE(flipped.Contains({2, 3}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), rect);
}

TEST(Ray, DirectionIsNormalised) {
    const Ray ray{{1, 0, 0}, {0, 0, 10}};
    ExpectNear(ray.Direction(), Vector3::forward);
    ExpectNear(ray.GetPoint(2.5f), {1, 0, 2.5f});
    // A direction this short cannot be normalised and becomes zero, so such a ray never leaves its
    // origin.
    EXPECT_EQ(Ray({0, 0, 0}, {0, 0, 1e-6f}).Direction(), Vector3::zero);
}

}  // namespace
}  // namespace engine
