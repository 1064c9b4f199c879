/*
 * Implements the float 2D vector operations that need square roots, angles or the Mathf helpers.
 * Normalising, stepping and angle measurement are delegated to templates or overloads in detail,
 * which the 3D vector calls as well. Clamped interpolation forwards to the unclamped form after
 * limiting t.
 */
#include "engine/math/Vector2.h"

#include <cmath>

#include "engine/math/MathDetail.h"
#include "engine/math/Mathf.h"

namespace engine {

float& Vector2::operator[](int index) {
    detail::CheckComponentIndex(index, 2, "Vector2");
    return index == 0 ? x : y;
}

float Vector2::operator[](int index) const {
    detail::CheckComponentIndex(index, 2, "Vector2");
    return index == 0 ? x : y;
}

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    return detail::NormalizedOrZero(*this);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return detail::AngleDegrees(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // Expects a unit normal: (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    // Comparing squares avoids a square root for vectors already short enough.
    if (vector.SqrMagnitude() > maxLength * maxLength) {
        return vector.Normalized() * maxLength;
    }
    return vector;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

}  // namespace engine
