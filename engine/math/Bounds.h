#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box stored as centre and half-size. Contains and Intersects include the faces.
class Bounds {
public:
    constexpr Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    const Vector3& Center() const { return center_; }
    const Vector3& Extents() const { return extents_; }
    Vector3 Size() const { return extents_ * 2.0f; }
    Vector3 Min() const { return center_ - extents_; }
    Vector3 Max() const { return center_ + extents_; }

    void SetCenter(const Vector3& center) { center_ = center; }
    void SetExtents(const Vector3& extents) { extents_ = extents; }
    void SetSize(const Vector3& size) { extents_ = size * 0.5f; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // Grows to include the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);
    Vector3 ClosestPoint(const Vector3& point) const;

    // Centre and extents compared with the vector rule (squared difference below 1e-10).
    bool operator==(const Bounds& o) const {
        return center_ == o.center_ && extents_ == o.extents_;
    }
    bool operator!=(const Bounds& o) const { return !(*this == o); }

private:
    Vector3 center_;
    Vector3 extents_;
};

}  // namespace engine

// Hashes the exact components, so boxes used as set keys must be built the same way; boxes
// that are only approximately equal may hash apart.
template <>
struct std::hash<engine::Bounds> {
    std::size_t operator()(const engine::Bounds& b) const noexcept;
};
