/*
 * Rewrites tags in one left-to-right pass: RichTextForTerminal pairs each '<' with the next '>',
 * and TagStyle turns the text between them into an escape sequence, an empty string or nullopt.
 * The last two differ: an empty string removes the tag, nullopt leaves it in the text. No stack of
 * open tags is kept, so a closing tag resets its attribute instead of restoring an outer one.
 */
#include "engine/core/RichText.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Names match exactly, so "Red" finds no entry.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> ColourNames = {{
    {"black", "30"},
    {"red", "31"},
    {"green", "32"},
    {"yellow", "33"},
    {"orange", "33"},
    {"blue", "34"},
    {"magenta", "35"},
    {"purple", "35"},
    {"cyan", "36"},
    {"white", "37"},
    {"grey", "90"},
    {"gray", "90"},
}};

std::string Escape(std::string_view code) {
    return "\033[" + std::string(code) + "m";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The foreground style of a colour value; empty for one a terminal cannot show.
std::string ColourStyle(std::string_view value) {
    for (const auto& [name, code] : ColourNames) {
        if (value == name) {
            return Escape(code);
        }
    }
    // "#ff8000" gives the channels 255, 128 and 0, so the code is "38;2;255;128;0". The last two
    // digits of the nine-character form are not read.
    if ((value.size() == 7 || value.size() == 9) && value[0] == '#') {
        std::array<int, 3> channels{};
        for (std::size_t i = 0; i < channels.size(); ++i) {
            const int high = HexDigit(value[1 + 2 * i]);
            const int low = HexDigit(value[2 + 2 * i]);
            if (high < 0 || low < 0) {
                return {};
            }
            channels[i] = high * 16 + low;
        }
        return Escape("38;2;" + std::to_string(channels[0]) + ";" + std::to_string(channels[1]) +
                      ";" + std::to_string(channels[2]));
    }
    return {};
}

// The terminal style of one tag's body (the text between '<' and '>'), or none when the body
// is no rich-text tag.
std::optional<std::string> TagStyle(std::string_view body) {
    if (body == "b")
        return Escape("1");
    if (body == "/b")
        return Escape("22");
    if (body == "i")
        return Escape("3");
    if (body == "/i")
        return Escape("23");
    if (body == "/color")
        return Escape("39");
    if (body == "/size")
        return std::string();
    // An unknown colour yields an empty style, not nullopt, so its tag still disappears.
    if (body.starts_with("color="))
        return ColourStyle(body.substr(6));
    if (body.starts_with("size="))
        return std::string();
    return std::nullopt;
}

}  // namespace

std::string RichTextForTerminal(std::string_view text, bool colours) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            break;
        }
        out.append(text.substr(at, open - at));
        const std::optional<std::string> style = TagStyle(text.substr(open + 1, close - open - 1));
        // Only the '<' is copied and the search resumes right after it, so a tag further on is
        // still found: in "a < b <b>x" the first body is " b <b", which is no tag, and the next
        // pass finds "<b>".
        if (!style) {
            out.push_back('<');
            at = open + 1;
            continue;
        }
        if (colours) {
            out.append(*style);
        }
        at = close + 1;
    }
    // Also copies a tail whose '<' has no '>'.
    out.append(text.substr(at));
    return out;
}

}  // namespace engine
