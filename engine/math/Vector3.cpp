/*
 * Implements the 3D vector operations that go beyond inline arithmetic: interpolation, limited
 * steps and turns, angles, projection, and the closest points of two lines. Turning splits a
 * vector into direction and length, rotates the direction with a quaternion and steps the length
 * separately. Degenerate input such as zero vectors or parallel lines is caught before the
 * divisions that would fail on it.
 */
#include "engine/math/Vector3.h"

#include <cmath>

#include "engine/math/MathDetail.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Steps a length towards its target without passing it, for a non-negative maxDelta: from 5
// towards 2 with a limit of 1, difference is -3 and the result is 4.
float MoveLength(float current, float target, float maxDelta) {
    const float difference = target - current;
    return difference > 0.0f ? current + Mathf::Min(maxDelta, difference)
                             : current - Mathf::Min(maxDelta, -difference);
}

}  // namespace

float& Vector3::operator[](int index) {
    detail::CheckComponentIndex(index, 3, "Vector3");
    return index == 0 ? x : (index == 1 ? y : z);
}

float Vector3::operator[](int index) const {
    detail::CheckComponentIndex(index, 3, "Vector3");
    return index == 0 ? x : (index == 1 ? y : z);
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    // A near-zero vector has no usable direction, so there is nothing to turn; this also guards
    // the divisions below.
    if (currentLength <= 1e-5f || targetLength <= 1e-5f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float cosine = Dot(from, to);
    // Within about 0.08 degrees the cross product is too short to give a reliable axis. Leaving
    // here also keeps a cosine rounded above 1 away from acos, which would return NaN.
    if (cosine > 1.0f - 1e-6f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    // Opposite directions have a vanishing cross product too, yet a turn is still needed, so any
    // axis perpendicular to from will do. The angle then skips acos, as the cosine may have
    // rounded below -1.
    const bool opposite = cosine < -1.0f + 1e-6f;
    const Vector3 axis = opposite ? detail::AnyPerpendicular(from) : Cross(from, to).Normalized();
    const float angle = opposite ? maxRadiansDelta : Mathf::Min(maxRadiansDelta, std::acos(cosine));
    // AngleAxis expects degrees, whereas the step is in radians.
    const Vector3 direction = Quaternion::AngleAxis(angle * Mathf::Rad2Deg, axis) * from;
    return direction * MoveLength(currentLength, targetLength, maxMagnitudeDelta);
}

Vector3 Vector3::RotateTowardsDegrees(const Vector3& current, const Vector3& target,
                                      float maxDegreesDelta, float maxMagnitudeDelta) {
    return RotateTowards(current, target, maxDegreesDelta * Mathf::Deg2Rad, maxMagnitudeDelta);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return detail::AngleDegrees(from, to);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The cross product points along the axis of the turn: from +x to +y it is +z, so an axis of
    // +z gives +90 and -z gives -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives
    // 6 / 4 = 1.5, hence (3, 0, 0).
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon) {
        return zero;
    }
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // With a near-zero normal the projection is zero, so the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    if (vector.SqrMagnitude() > maxLength * maxLength) {
        return vector.Normalized() * maxLength;
    }
    return vector;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

std::optional<std::pair<Vector3, Vector3>> Vector3::ClosestPointsOfLines(
    const Vector3& point1, const Vector3& direction1, const Vector3& point2,
    const Vector3& direction2) {
    const float a = Dot(direction1, direction1);
    const float b = Dot(direction1, direction2);
    const float e = Dot(direction2, direction2);
    // Equals the squared length of the cross product, so it vanishes for parallel lines.
    const float denominator = a * e - b * b;
    // The second test catches a cross product too small to square.
    if (Cross(direction1, direction2).Magnitude() < Mathf::Epsilon || denominator == 0.0f) {
        return std::nullopt;
    }
    const Vector3 r = point1 - point2;
    const float c = Dot(direction1, r);
    const float f = Dot(direction2, r);
    // s and t minimise the distance between the lines and need no unit directions. For the x axis
    // and a line through (2, 3, 0) along +z, c is -2 and f is 0, so s = 2 and t = 0: the points
    // are (2, 0, 0) and (2, 3, 0).
    const float s = (b * f - c * e) / denominator;
    const float t = (a * f - b * c) / denominator;
    return std::pair{point1 + direction1 * s, point2 + direction2 * t};
}

}  // namespace engine
