#pragma once

#include <optional>
#include <string>

namespace game {

// A saved text that may be absent (null): left out of the document while absent, whereas an
// empty text is written as "".
using NullableText = std::optional<std::string>;

}  // namespace game
