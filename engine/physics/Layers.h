#pragma once

#include <cstdint>

namespace engine {

// A set of object layers (0..31), one bit each. Layer meanings are the game's data.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// What a query looks at when the caller names no mask.
inline constexpr LayerMask kDefaultQueryMask = kAllLayers;

// The mask of one layer; 0 for a layer outside 0..31.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

// Whether a query reports trigger colliders. The engine's policy: queries hit triggers unless
// the caller passes Ignore (character controllers never stop at triggers).
enum class QueryTriggers { Ignore, Collide };
inline constexpr QueryTriggers kDefaultQueryTriggers = QueryTriggers::Collide;

}  // namespace engine
