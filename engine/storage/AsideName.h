#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A name beside `file` that nothing uses yet, for keeping a damaged file aside instead of
// deleting it: "<file>.<reason>-<UTC stamp>", with "-2", "-3", ... when that is taken.
std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view reason);

}  // namespace engine
