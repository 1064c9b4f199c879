/*
 * Holds the Vector4 bodies that need std::sqrt or the shared math helpers; length and distance
 * both come down to the header's inline Dot.
 */
#include "engine/math/Vector4.h"

#include <cmath>

#include "engine/math/MathDetail.h"
#include "engine/math/Mathf.h"

namespace engine {

float& Vector4::operator[](int index) {
    detail::CheckComponentIndex(index, 4, "Vector4");
    // A table of addresses, so the caller gets a reference to the member itself and can write
    // through it; the const overload hands back a copy.
    float* components[] = {&x, &y, &z, &w};
    return *components[index];
}

float Vector4::operator[](int index) const {
    detail::CheckComponentIndex(index, 4, "Vector4");
    const float components[] = {x, y, z, w};
    return components[index];
}

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
    return detail::NormalizedOrZero(*this);
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    // t is not limited here: from 2 to 4, t = 1.5 gives 2 + 2 * 1.5 = 5, where Lerp clamps t to 1
    // and gives 4.
    return a + (b - a) * t;
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

}  // namespace engine
