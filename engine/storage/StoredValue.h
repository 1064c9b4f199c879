#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One stored setting: a text, an integer (32-bit values are kept as 64-bit) or a float.
using StoredValue = std::variant<std::string, std::int64_t, float>;

}  // namespace engine
