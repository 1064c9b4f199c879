#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

// Rich-text colouring, word splitting and case-insensitive text tests.
namespace game::Extensions {

// "<color=#RRGGBBAA>text</color>", upper-case hexadecimal.
std::string SetColor(std::string_view text, const engine::Color& color);
// "<color=" + hex + ">text</color>"; the caller writes the colour text, with or without '#'.
std::string SetColor(std::string_view text, std::string_view hex);

// Spaces at word boundaries: "MaxHealthValue" -> "Max Health Value", "HTMLParser" ->
// "HTML Parser". Works on Unicode lower-case letters, not only ASCII.
std::string SplitCamelCase(std::string_view text);
// "DailyGems" -> "daily_gems": an underscore between an ASCII lower-case and upper-case
// letter, then everything lower case.
std::string ConvertToSnakeCase(std::string_view input);
// The first case-insensitive match of search replaced: the text before it lower-cased, then
// replace lower-cased, then the rest in its own case. The text itself when search is absent.
std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
// Equal ignoring case.
bool Compare(std::string_view text, std::string_view value);
// True for an empty value, false for an empty s, else whether s contains value ignoring case.
bool ContainsNoCase(std::string_view s, std::string_view value);

}  // namespace game::Extensions
