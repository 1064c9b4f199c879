#pragma once

#include <string>
#include <string_view>

namespace engine {

// The rich-text tags of log lines (<b>, <i>, <color=name or #rrggbb>, <size=n> and their closing
// tags) for a terminal: as terminal styles when it shows colours, else left out. Any other text,
// including a '<' that starts no such tag, stays as written.
std::string RichTextForTerminal(std::string_view text, bool colours);

}  // namespace engine
