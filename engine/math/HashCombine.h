#pragma once

#include <cstddef>
#include <functional>

namespace engine::detail {

// Mixes the hash of value into seed (boost-style golden-ratio mix).
template <typename T>
void HashCombine(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace engine::detail
