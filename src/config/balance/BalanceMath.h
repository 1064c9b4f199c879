#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"

// Arithmetic shared by the balance formulas: float results become ints by half-to-even
// rounding of the value widened to double, saturating at the int range (NaN gives 0).
namespace game::balance {

inline int RoundHalfEven(float value) {
    return engine::Mathf::RoundToInt32(static_cast<double>(value));
}

inline int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The entry at index, the last entry past the end and the first below 0; fallback for an
// empty table.
template <typename T>
T EntryOrLast(const std::vector<T>& table, std::int64_t index, T fallback) {
    if (table.empty()) {
        return fallback;
    }
    const auto last = static_cast<std::int64_t>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last))];
}

// The first row whose key (read by keyOf) equals key; null when none does.
template <typename Row, typename Key, typename KeyOf>
const Row* FindFirst(const std::vector<Row>& rows, const Key& key, KeyOf keyOf) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return keyOf(row) == key; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace game::balance
