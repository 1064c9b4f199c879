#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

// The values put into the placeholders "{1}" to "{5}" of a text; an absent value leaves its
// placeholder in place.
using TextValues = std::array<std::optional<std::string>, 5>;

}  // namespace game
