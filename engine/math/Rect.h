#pragma once

#include <array>

#include "engine/math/Vector2.h"

namespace engine {

// 2D rectangle from its minimum corner (x, y) with width and height; y grows upwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    static const Rect zero;

    float XMin() const { return width < 0.0f ? x + width : x; }
    float XMax() const { return width < 0.0f ? x : x + width; }
    float YMin() const { return height < 0.0f ? y + height : y; }
    float YMax() const { return height < 0.0f ? y : y + height; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    void SetCenter(Vector2 center) {
        x = center.x - width * 0.5f;
        y = center.y - height * 0.5f;
    }

    // Minimum edges inclusive, maximum edges exclusive; negative sizes are normalised.
    bool Contains(Vector2 point) const;
    // True when the interiors overlap (touching edges do not count).
    bool Overlaps(const Rect& other) const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> Corners() const;

    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
