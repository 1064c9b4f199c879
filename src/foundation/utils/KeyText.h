#pragma once

#include <string>
#include <type_traits>

#include "foundation/utils/EnumInfo.h"

namespace game {

// A key as text for messages: texts as they are, listed enumerations by name, other
// enumerations and numbers in decimal.
template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
        return std::string(key);
    } else if constexpr (ListedEnum<K>) {
        return EnumText(key);
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

}  // namespace game
