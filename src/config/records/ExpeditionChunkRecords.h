/*
 * Holds the placement data of an expedition chunk: a flag set for its preferred grid positions and
 * a grid of occupied cells. Preferences are combined with the bitwise operator and tested with
 * HasFlag, while the name table covers the single flags.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/schema/Schema.h"
#include "foundation/utils/Array2D.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// Where on the expedition grid a chunk template would rather stand; a set of flags.
enum class GridPositionPreference : std::int32_t {
    // Each value is a separate bit, so a new position needs the next unused power of two.
    LeftUpperCorner = 1,
    LeftBottomCorner = 2,
    Middle = 4,
    RightUpperCorner = 8,
    RightBottomCorner = 16,
    MiddleBottom = 32,
    MiddleTop = 64,
    MiddleLeft = 128,
    MiddleRight = 256,
};

// A scoped enum has no built-in bitwise operators. The result may equal no enumerator:
// LeftUpperCorner with Middle gives 5, which has no entry in the name table.
constexpr GridPositionPreference operator|(GridPositionPreference a, GridPositionPreference b) {
    return static_cast<GridPositionPreference>(static_cast<std::int32_t>(a) |
                                               static_cast<std::int32_t>(b));
}

// True as soon as one bit is shared. With a set of 5, asking for 6 gives 4 and so true, although
// only Middle is in both.
constexpr bool HasFlag(GridPositionPreference set, GridPositionPreference flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

template <>
struct EnumInfo<GridPositionPreference> {
    static constexpr std::array<std::pair<GridPositionPreference, std::string_view>, 9> entries{{
        {GridPositionPreference::LeftUpperCorner, "LeftUpperCorner"},
        {GridPositionPreference::LeftBottomCorner, "LeftBottomCorner"},
        {GridPositionPreference::Middle, "Middle"},
        {GridPositionPreference::RightUpperCorner, "RightUpperCorner"},
        {GridPositionPreference::RightBottomCorner, "RightBottomCorner"},
        {GridPositionPreference::MiddleBottom, "MiddleBottom"},
        {GridPositionPreference::MiddleTop, "MiddleTop"},
        {GridPositionPreference::MiddleLeft, "MiddleLeft"},
        {GridPositionPreference::MiddleRight, "MiddleRight"},
    }};
};

// The cells a chunk occupies from its anchor cell: cell (a, b) is element a of row b.
struct ChunkShape {
    Array2DBool Value;

    void SetShape(Array2DBool newShape) { Value = std::move(newShape); }

    static void Describe(engine::Schema<ChunkShape>& s);
};

}  // namespace game
