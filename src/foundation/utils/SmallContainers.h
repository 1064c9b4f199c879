#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// An array filled by the asset that holds it.
template <typename T>
class SmartArray {
public:
    const std::vector<T>& Items() const { return items; }
    // Bounds-checked (std::out_of_range).
    const T& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }
    int Length() const { return static_cast<int>(items.size()); }
    // The first match, or the default value.
    T Find(const std::function<bool(const T&)>& match) const {
        for (const T& item : items) {
            if (match(item)) {
                return item;
            }
        }
        return T{};
    }

    std::vector<T> items;
};

// An authored choice of one named text constant of the class T (for example Checkpoints).
template <typename T>
class Dropdown {
public:
    const std::string& Value() const { return cachedValue; }

    std::string cachedValue;
    std::string cachedVariableName;
};

}  // namespace game
