/*
 * Decodes UTF-8 into units that remember their place in the source, encodes code points back to
 * bytes, and maps letters to lower case. Lowering a string runs through all of it: decode, map
 * each valid code point, append it, and copy invalid bytes straight from the source. ASCII is
 * handled by plain comparisons; anything above it needs one shared Unicode locale, and without
 * that locale such characters count as uncased.
 */
#include "foundation/utils/Utf8Text.h"

#include <locale.h>
#include <wctype.h>

#include "engine/core/Log.h"

namespace game::utf8 {

namespace {

// Null when the platform has no Unicode character tables.
locale_t UnicodeLocale() {
    // A function-local static is created once, on first use and thread-safely, so the warning is
    // logged at most once. The locale is kept for the life of the process.
    static const locale_t locale = [] {
        const locale_t created = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (created == static_cast<locale_t>(0)) {
            engine::log::Warning("No Unicode character tables: letter cases are ASCII only");
        }
        return created;
    }();
    return locale;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<Unit> Decode(std::string_view text) {
    std::vector<Unit> units;
    // A unit covers at least one byte, so this capacity is never outgrown.
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t codePoint = 0;
        // The smallest value that needs this length; anything below it is an overlong form. C1 81
        // decodes to 0x41, under 0x80, and is rejected.
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        }
        // The length check comes before the loop reads further bytes, so a sequence cut off at the
        // end of the text is invalid, not read past.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = IsContinuation(byte);
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        // Surrogates and values above U+10FFFF are not characters in UTF-8, even when their bits
        // are well formed.
        valid = valid && codePoint >= minimum && codePoint <= 0x10FFFF &&
                !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
        if (valid) {
            units.push_back({codePoint, i, length, true});
            i += length;
        } else {
            units.push_back({U'\uFFFD', i, 1, false});
            // Skips just the one byte, so a good character right behind a broken lead is still
            // found: E2 41 gives an invalid unit, then 'A'.
            i += 1;
        }
    }
    return units;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsLowercaseLetter(char32_t c) {
    if (c < 0x80) {
        return c >= U'a' && c <= U'z';
    }
    const locale_t locale = UnicodeLocale();
    return locale != static_cast<locale_t>(0) && iswlower_l(static_cast<wint_t>(c), locale) != 0;
}

char32_t ToLower(char32_t c) {
    if (c < 0x80) {
        return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
    }
    const locale_t locale = UnicodeLocale();
    return locale == static_cast<locale_t>(0)
               ? c
               : static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
}

std::string ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const Unit& unit : Decode(text)) {
        if (unit.valid) {
            Append(out, ToLower(unit.codePoint));
        } else {
            out += Bytes(text, unit);
        }
    }
    return out;
}

}  // namespace game::utf8
