#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Every parse of outside input (data files, stored documents, request bodies, backend answers)
// is bounded: texts longer than this are refused before they are read, and nesting deeper
// than kMaxJsonDepth (JsonValue.h) fails the parse.
inline constexpr std::size_t kMaxJsonBytes = 8 * 1024 * 1024;

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t ValidUtf8Length(std::string_view text, std::size_t i);

}  // namespace engine
