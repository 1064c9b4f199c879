#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// Names and values of an enumeration, which C++ cannot list by itself. Specialise with
//   static constexpr std::array<std::pair<E, std::string_view>, N> entries{...};
// in ascending order of value.
template <typename E>
struct EnumInfo;

template <typename E>
concept ListedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::entries;
};

// Every value in ascending order.
template <ListedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    values.reserve(EnumInfo<E>::entries.size());
    for (const auto& entry : EnumInfo<E>::entries) {
        values.push_back(entry.first);
    }
    return values;
}

// The declared name, or none for a number outside the enumeration.
template <ListedEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& entry : EnumInfo<E>::entries) {
        if (entry.first == value) {
            return entry.second;
        }
    }
    return std::nullopt;
}

// The declared name, or the decimal number for a value outside the enumeration.
template <ListedEnum E>
std::string EnumText(E value) {
    if (const auto name = EnumName(value)) {
        return std::string(*name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace game
