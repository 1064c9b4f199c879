/*
 * Estimates a label's layout size from character and line counts instead of font data. Changing
 * the text or font size marks the layout dirty, and the preferred sizes are recomputed from the
 * stored string at each call.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float CharacterWidth = 0.5f;
constexpr float LineHeight = 1.2f;

std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a two-byte letter
        // once.
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    SetLayoutDirty();
}

std::string Text::StripTags(const std::string& text) {
    std::string visible;
    visible.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // A '<' with no '>' after it stays as plain text, while "a<b>c" becomes "ac".
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        visible.push_back(text[i]);
    }
    return visible;
}

float Text::PreferredWidth() const {
    const std::string visible = StripTags(text_);
    std::size_t longest = 0;
    std::size_t start = 0;
    while (start <= visible.size()) {
        std::size_t end = visible.find('\n', start);
        if (end == std::string::npos) {
            end = visible.size();
        }
        longest =
            std::max(longest, CodePoints(std::string_view(visible).substr(start, end - start)));
        start = end + 1;
    }
    // "ab\ncde" at size 36 has a longest line of 3, giving 3 x 0.5 x 36 = 54.
    return static_cast<float>(longest) * CharacterWidth * fontSize_;
}

float Text::PreferredHeight() const {
    if (text_.empty()) {
        return 0.0f;
    }
    // A trailing newline opens another line, so "a\n" counts as two.
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return static_cast<float>(lines) * LineHeight * fontSize_;
}

}  // namespace engine
