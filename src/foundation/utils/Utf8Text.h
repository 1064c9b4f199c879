#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Code-point level helpers for the text conversions. Bytes that are not valid UTF-8 pass
// through unchanged as single units that are neither letters nor cased.
namespace game::utf8 {

struct Unit {
    char32_t codePoint;  // U+FFFD for an invalid byte
    std::size_t offset;  // into the decoded text
    std::size_t length;  // bytes
    bool valid;
};

std::vector<Unit> Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
// The unit as it stood in the source text.
inline std::string_view Bytes(std::string_view text, const Unit& unit) {
    return text.substr(unit.offset, unit.length);
}

// The Unicode lower-case letter class, from the C library's Unicode tables (ASCII only where
// the platform has none).
bool IsLowercaseLetter(char32_t codePoint);
// Simple one-to-one case mapping, culture-independent.
char32_t ToLower(char32_t codePoint);
std::string ToLower(std::string_view text);

}  // namespace game::utf8
