/*
 * Forwards title, description and colour to the widgets that three scene references point at,
 * keeping no copy of its own. Each setter and getter looks its reference up again on the call, so
 * a value set while a reference is empty is dropped, not applied later.
 */
#include "debug/panel/TitledDescriptionDebugButton.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::debugpanel {

void TitledDescriptionDebugButton::Describe(engine::Schema<TitledDescriptionDebugButton>& s) {
    s.Base<Button>();
    s.Field("titleText", &TitledDescriptionDebugButton::titleText);
    s.Field("descriptionText", &TitledDescriptionDebugButton::descriptionText);
    s.Field("background", &TitledDescriptionDebugButton::background);
}

void TitledDescriptionDebugButton::SetBackgroundColor(const engine::Color& color) {
    if (engine::Image* image = background.Get()) {
        image->SetColor(color);
    }
}

void TitledDescriptionDebugButton::SetTitle(const std::string& title) {
    if (engine::Text* text = titleText.Get()) {
        text->SetText(title);
    }
}

void TitledDescriptionDebugButton::SetDescription(const std::string& description) {
    if (engine::Text* text = descriptionText.Get()) {
        text->SetText(description);
    }
}

// Reads back what the widget holds; an unset reference gives an empty string, the same result as a
// blank title.
std::string TitledDescriptionDebugButton::Title() const {
    const engine::Text* text = titleText.Get();
    return text != nullptr ? std::string(text->GetText()) : std::string();
}

// Without a background the caller gets a default-constructed colour, so the result alone does not
// show whether an image exists.
engine::Color TitledDescriptionDebugButton::BackgroundColor() const {
    const engine::Image* image = background.Get();
    return image != nullptr ? image->GetColor() : engine::Color();
}

}  // namespace game::debugpanel

#endif
