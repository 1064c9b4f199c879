#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

// UI rectangles: anchored positions, edge offsets, world rectangles and layout rebuilds.
namespace game::Extensions {

// The transform as a UI rectangle, or nullptr when it is not one.
engine::RectTransform* RectTransform(engine::Transform& transform);

// Add to (and return) the anchored position, or replace one of its coordinates.
engine::Vector2 AddX(engine::RectTransform& rectTransform, float value);
engine::Vector2 AddY(engine::RectTransform& rectTransform, float value);
void SetX(engine::RectTransform& rectTransform, float value);
void SetY(engine::RectTransform& rectTransform, float value);

// Edge distances from the anchor area, as the offsets store them.
void SetLeft(engine::RectTransform& rectTransform, float left);
void SetRight(engine::RectTransform& rectTransform, float right);
void SetTop(engine::RectTransform& rectTransform, float top);
void SetBottom(engine::RectTransform& rectTransform, float bottom);

// Size delta times lossy scale, centred on the world position.
engine::Rect WorldRect(const engine::RectTransform& rectTransform);
// Strict on all four sides; with allowInverse, rectangles of negative size are turned around
// first.
bool IsOverlap(const engine::RectTransform& a, const engine::RectTransform& b,
               bool allowInverse = false);
// The same for world rectangles already worked out, to test one against many.
bool IsOverlap(engine::Rect a, engine::Rect b, bool allowInverse = false);

// Next frame: rebuilds the rectangle's layout at once.
void RebuildLayout(engine::RectTransform& rect);
// Next frame: marks and rebuilds each direct child (not the rectangle itself).
void ForceRebuildLayout(engine::RectTransform& rect);
// Throws std::invalid_argument "Given transform is not a rect transform" at once for a plain
// transform.
void ForceRebuildLayout(engine::Transform& transform);

// A world position on the canvas, relative to its centre; the main camera when none is given.
engine::Vector2 WorldToCanvas(engine::Canvas& canvas, const engine::Vector3& worldPosition,
                              const engine::Camera* camera = nullptr);

namespace detail {
// A viewport point on a canvas of the given size, relative to its centre.
engine::Vector2 ViewportToCanvas(engine::Vector3 viewport, engine::Vector2 canvasSize);
}  // namespace detail

}  // namespace game::Extensions
