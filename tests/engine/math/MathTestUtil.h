/*
 * Gives the math tests readable output and tolerant comparisons for vectors and quaternions. The
 * helpers report through the stream operators, and use non-fatal checks so that one wrong
 * component does not hide the others.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The operators live in the namespace of the types so that GoogleTest finds them by
// argument-dependent lookup and prints components instead of raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Component by component: q and -q differ.
inline void ExpectNear(const Quaternion& actual, const Quaternion& expected,
                       float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.w, expected.w, tolerance) << actual << " vs " << expected;
}

// Same rotation: q and -q are the same rotation.
inline void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit lets through about half a degree. Both arguments must have unit length: a longer pair
    // could pass without matching, and a shorter one could fail although it matches.
    EXPECT_GT(std::abs(Quaternion::Dot(actual, expected)), 1.0f - 1e-5f)
        << actual << " vs " << expected;
}

}  // namespace engine
