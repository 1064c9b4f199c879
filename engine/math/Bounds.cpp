/*
 * Implements the box operations by converting between the stored centre and half-size and the two
 * corners: tests compare corners, and growing to include something rebuilds the box through
 * SetMinMax.
 */
#include "engine/math/Bounds.h"

#include "engine/math/HashCombine.h"

namespace engine {

// Corners at 0 and 4 on an axis give half-size 2 and centre 2. A min above max would store a
// negative half-size, and Contains would then reject every point.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y &&
           max.y >= otherMin.y && min.z <= otherMax.z && max.z >= otherMin.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    // Half goes to each side, so Expand(2) moves each face out by 1.
    extents_ += Vector3::one * (amount * 0.5f);
}

void Bounds::Expand(const Vector3& amount) {
    extents_ += amount * 0.5f;
}

// Clamps each axis to the box, so a point already inside comes back unchanged.
Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

}  // namespace engine

std::size_t std::hash<engine::Bounds>::operator()(const engine::Bounds& b) const noexcept {
    std::size_t seed = 0;
    // Adding 0.0f folds -0 into +0, which compare equal.
    for (const float component :
         {b.Center().x, b.Center().y, b.Center().z, b.Extents().x, b.Extents().y, b.Extents().z}) {
        engine::detail::HashCombine(seed, component + 0.0f);
    }
    return seed;
}
