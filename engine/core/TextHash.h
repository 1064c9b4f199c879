#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

// Hashes any text form alike, so a hashed container keyed by std::string is searched with a
// view and builds no string per lookup.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace engine
