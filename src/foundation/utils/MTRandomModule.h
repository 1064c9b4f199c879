#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/utils/EnumInfo.h"

namespace game {

// A seeded generator for layouts that must rebuild identically from their seed on every
// device: the reference 32-bit Mersenne Twister (std::mt19937 is specified to produce exactly
// its sequence). One builder owns a module; any extra draw changes the layout.
class MTRandomModule {
public:
    explicit MTRandomModule(std::uint32_t seed) : mtRandom_(seed) {}

    std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(mtRandom_()); }
    // The 32-bit output shifted right by one: never negative.
    std::int32_t NextInt31() { return static_cast<std::int32_t>(NextUInt32() >> 1); }

    // The 32-bit output times 2^-32, rounded to float: in [0, 1], 1 for the top 128 outputs.
    float GetRandomFloat();
    float GetRandomRange(float minInclusive, float maxInclusive);
    // (31-bit output modulo the span) + min. Throws std::invalid_argument unless
    // maxExclusive > minInclusive, before drawing.
    int GetRandomRange(int minInclusive, int maxExclusive);
    // True when one unit float is below value.
    bool Chance(float value);

    // `count` distinct integers of [min, max] in draw order; logs and returns an empty list when
    // the range cannot hold them.
    std::vector<int> RandomRangeUniqueSequence(int min, int max, int count);

    // Swaps each position with one drawn over the whole list (n draws); layouts depend on this
    // exact sequence, so it is not the unbiased shuffle.
    template <typename T>
    std::vector<T>& Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            std::swap(list[i], list[GetRandomRange(0, count)]);
        }
        return list;
    }

    // The default value, without a draw, for an empty list.
    template <typename T>
    T RandomResult(const std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        return list[GetRandomRange(0, static_cast<int>(list.size()))];
    }

    // Picks among the distinct elements not in except, in order of first occurrence; the
    // default value, without a draw, when none remain.
    template <typename T>
    T RandomResult(const std::vector<T>& list, const std::vector<T>& except) {
        std::vector<T> remaining;
        for (const T& item : list) {
            const bool excluded = std::find(except.begin(), except.end(), item) != except.end();
            const bool seen =
                std::find(remaining.begin(), remaining.end(), item) != remaining.end();
            if (!excluded && !seen) {
                remaining.push_back(item);
            }
        }
        return RandomResult(remaining);
    }

    // A value of the enumeration other than the excluded ones. Throws std::logic_error
    // "No values available after exclusions." when every value is excluded.
    template <ListedEnum E>
    E GetRandomEnumValue(const std::vector<E>& exclude = {}) {
        std::vector<E> values;
        for (E value : EnumValues<E>()) {
            if (std::find(exclude.begin(), exclude.end(), value) == exclude.end()) {
                values.push_back(value);
            }
        }
        if (values.empty()) {
            throw std::logic_error("No values available after exclusions.");
        }
        return values[GetRandomRange(0, static_cast<int>(values.size()))];
    }

private:
    std::mt19937 mtRandom_;
};

}  // namespace game
