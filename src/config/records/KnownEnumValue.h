#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A configuration's enumeration member outside its enumeration takes the fallback, logged with
// the configuration and the member, so a typo in data never reaches a switch as a stray number.
template <ListedEnum E>
void KeepKnownValue(E& value, E fallback, std::string_view asset, std::string_view member) {
    if (EnumName(value)) {
        return;
    }
    engine::log::Error(std::string(asset) + ": " + std::string(member) + " " + EnumText(value) +
                       " is not a known value; " + EnumText(fallback) + " is used");
    value = fallback;
}

}  // namespace game
