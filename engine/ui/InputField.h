#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Text;

// Which characters a field takes.
enum class CharacterValidation {
    None,
    Integer,       // digits, a minus sign first
    Decimal,       // digits, a minus sign first, one point
    Alphanumeric,  // ASCII letters and digits
};

// A single-line text field. Typed text and text set by code pass the same checks: invalid
// UTF-8, control characters and characters the validation refuses are dropped, and the text
// stops at the character limit (code points; 0 is no limit). A click while interactable
// focuses it; typing reaches only a focused field. OnValueChanged is raised only on a real
// change and never by SetTextWithoutNotify; OnEndEdit when a focused field lets go.
class InputField : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    // Shows the text, when set.
    Ref<Text> textComponent;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return characterLimit_; }
    // Negative counts as 0; the current text is cut to the new limit.
    void SetCharacterLimit(int limit);
    CharacterValidation Validation() const { return validation_; }
    // The current text is checked again.
    void SetCharacterValidation(CharacterValidation validation);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Keyboard input: appended to the text of a focused, interactable field.
    void Type(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    // `base` followed by what of `added` passes the checks.
    std::string Accepted(std::string base, std::string_view added) const;
    void Apply(std::string text, bool notify);

    std::string text_;
    int characterLimit_ = 0;
    CharacterValidation validation_ = CharacterValidation::None;
    bool focused_ = false;
};

}  // namespace engine
