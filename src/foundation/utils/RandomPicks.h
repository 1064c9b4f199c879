#pragma once

#include <algorithm>
#include <random>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

// Random picks from the engine's global source. A std::vector stands for a growable list and
// answers an empty pick with the default value; a std::span stands for a fixed array and
// treats an empty pick as an out-of-range error.
namespace game::Extensions {

template <typename T>
T RandomResult(const std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

template <typename T>
T RandomResult(std::span<const T> array) {
    if (array.empty()) {
        throw std::out_of_range("RandomResult: the array is empty");
    }
    return array[engine::Random::Range(0, static_cast<int>(array.size()))];
}

// 0 for an empty array.
template <typename T>
int RandomIndex(std::span<const T> array) {
    return engine::Random::Range(0, static_cast<int>(array.size()));
}

// A random (value, index) whose index is not apartIndex; (element 0, 0) for fewer than two
// elements. An apartIndex outside the range excludes nothing.
template <typename T>
std::pair<T, int> RandomResultApartIndex(std::span<const T> array, int apartIndex) {
    if (array.empty()) {
        throw std::out_of_range("RandomResultApartIndex: the collection is empty");
    }
    if (array.size() < 2) {
        return {array[0], 0};
    }
    std::vector<int> indices;
    indices.reserve(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        if (i != apartIndex) {
            indices.push_back(i);
        }
    }
    const int index = RandomResult(indices);
    return {array[index], index};
}

template <typename T>
std::pair<T, int> RandomResultApartIndex(const std::vector<T>& list, int apartIndex) {
    return RandomResultApartIndex(std::span<const T>(list), apartIndex);
}

// A random element after removing the first occurrence of apart; the default value when
// nothing is left.
template <typename T>
T RandomApart(std::span<const T> array, const T& apart) {
    std::vector<T> list(array.begin(), array.end());
    const auto found = std::find(list.begin(), list.end(), apart);
    if (found != list.end()) {
        list.erase(found);
    }
    return RandomResult(list);
}

// Forward shuffle: position i swaps with a draw from [i, n); n draws in all.
template <typename T>
void Shuffle(std::span<T> array) {
    const int count = static_cast<int>(array.size());
    for (int i = 0; i < count; ++i) {
        std::swap(array[i], array[engine::Random::Range(i, count)]);
    }
}

template <typename T>
void Shuffle(std::vector<T>& list) {
    Shuffle(std::span<T>(list));
}

// Picks the shuffle of a list seen through its list interface, which leaves the engine source
// alone: Shuffle(list, ownGenerator).
struct OwnGenerator {};
inline constexpr OwnGenerator ownGenerator{};

namespace detail {
// A fresh generator per call. Its seeds come from a sequence of their own, neither the engine
// source nor a caller's seed, so runs still replay.
std::mt19937 FreshGenerator();
}  // namespace detail

// Backward shuffle: while n > 1, k = a draw from [0, n), n = n - 1, swap positions n and k.
template <typename T>
void Shuffle(std::span<T> list, OwnGenerator) {
    std::mt19937 generator = detail::FreshGenerator();
    for (std::size_t n = list.size(); n > 1;) {
        const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
        --n;
        std::swap(list[n], list[k]);
    }
}

template <typename T>
void Shuffle(std::vector<T>& list, OwnGenerator) {
    Shuffle(std::span<T>(list), ownGenerator);
}

}  // namespace game::Extensions
