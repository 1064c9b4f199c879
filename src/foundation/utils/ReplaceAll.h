#pragma once

#include <string>
#include <string_view>

namespace game {

// Every occurrence of `from` replaced by `to`, left to right; replaced text is not searched
// again.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace game
