/*
 * Filters text into a field, keeps the linked text component in step and tracks focus. Every
 * change goes through Accepted, which drops malformed, disallowed or surplus characters, and then
 * Apply, which stores, shows and announces the result. Typing appends to the current text, while
 * setters filter a whole text from an empty start.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The byte length of the well-formed UTF-8 code point at `at`, 0 when it is malformed.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // The size check comes before the loop, so a sequence cut off at the end is never read past
    // it.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) >> 6) != 0x2) {
            return 0;
        }
    }
    return length;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Allowed(CharacterValidation validation, const std::string& before, std::string_view point) {
    // Control characters, line breaks and tabs among them, are refused in every mode.
    if (point.size() == 1 && static_cast<unsigned char>(point[0]) < 0x20) {
        return false;
    }
    // For a multi-byte code point this is a lead byte of 0x80 or more, so it fails all the ASCII
    // tests below.
    const char c = point[0];
    switch (validation) {
        case CharacterValidation::None:
            return point != "\x7f";
        case CharacterValidation::Integer:
            return IsDigit(c) || (c == '-' && before.empty());
        case CharacterValidation::Decimal:
            return IsDigit(c) || (c == '-' && before.empty()) ||
                   (c == '.' && before.find('.') == std::string::npos);
        case CharacterValidation::Alphanumeric:
            return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

int CodePoints(std::string_view text) {
    // Counts the bytes that are not continuation bytes, so a two-byte letter counts once.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) >> 6) != 0x2;
    }));
}

}  // namespace

std::string InputField::Accepted(std::string base, std::string_view added) const {
    int count = CodePoints(base);
    for (std::size_t at = 0; at < added.size();) {
        const std::size_t length = CodePointLength(added, at);
        if (length == 0) {
            // Skips a single byte, so decoding can pick up at the next valid code point.
            ++at;
            continue;
        }
        if (characterLimit_ > 0 && count >= characterLimit_) {
            break;
        }
        const std::string_view point = added.substr(at, length);
        // Rejected characters use up none of the limit. With limit 3, integer validation and base
        // "12", adding "a34" skips the "a", takes "3" and stops before "4".
        if (Allowed(validation_, base, point)) {
            base.append(point);
            ++count;
        }
        at += length;
    }
    return base;
}

void InputField::Apply(std::string text, bool notify) {
    // Unchanged text raises no event, so a handler that sets the same text again does not loop.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    if (Text* shown = textComponent.Get()) {
        shown->SetText(text_);
    }
    if (notify) {
        OnValueChanged.Raise(text_);
    }
}

void InputField::SetText(std::string_view text) {
    Apply(Accepted({}, text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Apply(Accepted({}, text), false);
}

void InputField::SetCharacterLimit(int limit) {
    // Zero means unlimited, and negative limits become zero. The current text is then filtered
    // again, which may shorten it and notify.
    characterLimit_ = std::max(0, limit);
    Apply(Accepted({}, text_), true);
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
    validation_ = validation;
    Apply(Accepted({}, text_), true);
}

void InputField::ActivateInputField() {
    focused_ = interactable;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a handler that deactivates the field again returns early.
    focused_ = false;
    OnEndEdit.Raise(text_);
}

void InputField::Type(std::string_view typed) {
    if (!focused_ || !interactable) {
        return;
    }
    Apply(Accepted(text_, typed), true);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !interactable ||
        !CanvasGroup::AllowsInteraction(*gameObject())) {
        return;
    }
    ActivateInputField();
}

}  // namespace engine
