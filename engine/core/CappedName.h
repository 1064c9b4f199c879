#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Names from outside input (objects, members, types, ids) as error lines quote them: a name
// longer than kMaxQuotedName bytes is cut at a character boundary there and marked with "…"
// and its full length, so one hostile name cannot make every line that quotes it huge.
inline constexpr std::size_t kMaxQuotedName = 120;

std::string CappedName(std::string_view name);

}  // namespace engine
