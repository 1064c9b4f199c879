#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/utils/ReplaceAll.h"

namespace game {

// The values put into the placeholders "{1}" to "{5}" of a text; an absent value leaves its
// placeholder in place.
using TextValues = std::array<std::optional<std::string>, 5>;

// Every placeholder of a present value replaced by that value.
inline void FillTextValues(std::string& text, const TextValues& values) {
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
        if (values[slot]) {
            ReplaceAll(text, "{" + std::to_string(slot + 1) + "}", *values[slot]);
        }
    }
}

}  // namespace game
