#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/utils/KeyText.h"

namespace game {

// A small read-only lookup table that keeps the order it was built in. Looking up a key it
// lacks is the caller's error (std::out_of_range).
template <typename K, typename V>
class ConstantTable {
public:
    ConstantTable(std::initializer_list<std::pair<K, V>> entries) : entries_(entries) {}

    const V& At(const K& key) const {
        if (const V* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("The given key '" + KeyText(key) +
                                "' was not present in the dictionary.");
    }
    const V* Find(const K& key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    int Count() const { return static_cast<int>(entries_.size()); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<K, V>> entries_;
};

}  // namespace game
