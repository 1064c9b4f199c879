/*
 * Colours, splits, recases and searches UTF-8 text. Word splitting cuts the text into one piece
 * per decoded unit, inserts spaces in two passes and joins the result. The case-insensitive
 * functions fold both texts to lower-case code points and compare those, while the decoded units
 * kept beside them lead a match back to its bytes in the source. Snake case alone scans raw bytes,
 * since its word boundaries are ASCII.
 */
#include "foundation/utils/TextConversions.h"

#include <algorithm>
#include <vector>

#include "foundation/utils/Utf8Text.h"

namespace game::Extensions {

namespace {

// Invalid bytes, digits, spaces and punctuation all count as non-lower, just like capitals, so
// "Level10" splits into "Level 10".
bool IsLower(const utf8::Unit& unit) {
    return unit.valid && utf8::IsLowercaseLetter(unit.codePoint);
}

struct Piece {
    std::string_view bytes;
    bool lower;
};

std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> pieces;
    for (const utf8::Unit& unit : utf8::Decode(text)) {
        pieces.push_back({utf8::Bytes(text, unit), IsLower(unit)});
    }
    return pieces;
}

std::string Join(const std::vector<Piece>& pieces) {
    std::string out;
    for (const Piece& piece : pieces) {
        out += piece.bytes;
    }
    return out;
}

// Lower-cased code points, each remembering where it stood in the source.
struct Folded {
    // Both vectors have one element per decoded unit, so an index found in lower is also valid in
    // units. ReplaceFirst depends on this.
    std::vector<utf8::Unit> units;
    std::vector<char32_t> lower;
};

Folded Fold(std::string_view text) {
    Folded folded{utf8::Decode(text), {}};
    folded.lower.reserve(folded.units.size());
    for (const utf8::Unit& unit : folded.units) {
        // Invalid bytes fold to a value no valid code point has, so they match only themselves.
        folded.lower.push_back(unit.valid
                                   ? utf8::ToLower(unit.codePoint)
                                   : 0x110000 + static_cast<unsigned char>(text[unit.offset]));
    }
    return folded;
}

std::size_t FindFolded(const Folded& text, const Folded& search) {
    const auto found =
        std::search(text.lower.begin(), text.lower.end(), search.lower.begin(), search.lower.end());
    // An empty search matches at index 0, even in an empty text, where found equals end and would
    // otherwise be taken for a miss.
    return found == text.lower.end() && !search.lower.empty()
               ? std::string::npos
               : static_cast<std::size_t>(found - text.lower.begin());
}

}  // namespace

std::string SetColor(std::string_view text, const engine::Color& color) {
    return "<color=#" + color.ToHexRGBA() + ">" + std::string(text) + "</color>";
}

std::string SetColor(std::string_view text, std::string_view hex) {
    return "<color=" + std::string(hex) + ">" + std::string(text) + "</color>";
}

std::string SplitCamelCase(std::string_view text) {
    const Piece space{" ", false};
    // First: a non-lower, then a non-lower followed by a lower ("LP" + "a" -> "L Pa").
    const std::vector<Piece> source = Pieces(text);
    std::vector<Piece> first;
    for (std::size_t i = 0; i < source.size();) {
        // In "HTMLParser" this fires at "LPa" and gives "HTML Parser". Skipping all three pieces
        // loses no boundary, because the last one is lower and a match has to start with two
        // non-lower pieces.
        if (i + 2 < source.size() && !source[i].lower && !source[i + 1].lower &&
            source[i + 2].lower) {
            first.insert(first.end(), {source[i], space, source[i + 1], source[i + 2]});
            i += 3;
        } else {
            first.push_back(source[i++]);
        }
    }
    // Then: a lower followed by a non-lower ("xH" -> "x H").
    std::vector<Piece> second;
    for (std::size_t i = 0; i < first.size();) {
        if (i + 1 < first.size() && first[i].lower && !first[i + 1].lower) {
            second.insert(second.end(), {first[i], space, first[i + 1]});
            i += 2;
        } else {
            second.push_back(first[i++]);
        }
    }
    return Join(second);
}

std::string ConvertToSnakeCase(std::string_view input) {
    std::string joined;
    // Each underscore uses up two input bytes, so half the input size is the most that can be
    // added: "aBaB" grows from 4 bytes to "a_Ba_B" with 6.
    joined.reserve(input.size() + input.size() / 2);
    for (std::size_t i = 0; i < input.size(); ++i) {
        joined += input[i];
        const bool lower = input[i] >= 'a' && input[i] <= 'z';
        // Only a lower-to-upper step gets an underscore, so a run of capitals stays whole:
        // "HTMLParser" becomes "htmlparser".
        if (lower && i + 1 < input.size() && input[i + 1] >= 'A' && input[i + 1] <= 'Z') {
            joined += '_';
            joined += input[++i];
        }
    }
    return utf8::ToLower(joined);
}

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    const Folded folded = Fold(text);
    const std::size_t match = FindFolded(folded, Fold(search));
    if (match == std::string::npos) {
        return std::string(text);
    }
    // Counted in decoded units, not bytes, because match is a unit index too. For "Big Red Fox"
    // with search "RED" and replace "Blue", match is 4 and the length 3, so the rest starts at
    // unit 7 and the result is "big blue Fox".
    const std::size_t searchLength = utf8::Decode(search).size();
    std::string out;
    for (std::size_t i = 0; i < match; ++i) {
        const utf8::Unit& unit = folded.units[i];
        if (unit.valid) {
            utf8::Append(out, folded.lower[i]);
        } else {
            out += utf8::Bytes(text, unit);
        }
    }
    out += utf8::ToLower(replace);
    const std::size_t restUnit = match + searchLength;
    // A match at the very end leaves no unit to take an offset from.
    if (restUnit < folded.units.size()) {
        out += text.substr(folded.units[restUnit].offset);
    }
    return out;
}

bool Compare(std::string_view text, std::string_view value) {
    return Fold(text).lower == Fold(value).lower;
}

bool ContainsNoCase(std::string_view s, std::string_view value) {
    // Tested before the empty s, so two empty texts count as a match.
    if (value.empty()) {
        return true;
    }
    if (s.empty()) {
        return false;
    }
    return FindFolded(Fold(s), Fold(value)) != std::string::npos;
}

}  // namespace game::Extensions
