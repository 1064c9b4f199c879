/*
 * Implements the setters of the three popup kinds, which pass their values to two shared helpers.
 * The helpers write to the text or image part a Ref points to and skip a part that is unset, so a
 * template may leave parts out.
 */
#include "ui/popups/ModularPopupKinds.h"

#include <utility>

namespace game {

namespace {

// An empty string is written like any other text, so it replaces what the part showed before.
void WriteText(const engine::Ref<engine::Text>& part, const std::string& text) {
    if (engine::Text* shown = part.Get()) {
        shown->SetText(text);
    }
}

// The sprite is taken by value and moved into the image, which hands over shared ownership without
// another reference count change. When the part is unset, the reference is simply released on
// return.
void WriteSprite(const engine::Ref<engine::Image>& part,
                 std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* image = part.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace

void DefaultBaseModularPopup::Describe(engine::Schema<DefaultBaseModularPopup>& s) {
    // The base is described along with the parts of this kind; the other two kinds do the same, so
    // a new kind should follow the pattern.
    s.Base<ModularPopupBase>();
    s.Field("primaryIcon", &DefaultBaseModularPopup::primaryIcon);
    s.Field("titleText", &DefaultBaseModularPopup::titleText);
    s.Field("primaryButton", &DefaultBaseModularPopup::primaryButton);
}

void DefaultBaseModularPopup::SetTitle(const std::string& newTitle) {
    WriteText(titleText, newTitle);
}

void DefaultBaseModularPopup::SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon) {
    WriteSprite(primaryIcon, std::move(icon));
}

void TitleAndImageModularPopup::Describe(engine::Schema<TitleAndImageModularPopup>& s) {
    s.Base<ModularPopupBase>();
    s.Field("titleText", &TitleAndImageModularPopup::titleText);
    s.Field("primaryIcon", &TitleAndImageModularPopup::primaryIcon);
}

void TitleAndImageModularPopup::SetTitle(const std::string& newTitle) {
    WriteText(titleText, newTitle);
}

void TitleAndImageModularPopup::SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon) {
    WriteSprite(primaryIcon, std::move(icon));
}

void TitleDescriptionImageModularPopup::Describe(
    engine::Schema<TitleDescriptionImageModularPopup>& s) {
    s.Base<ModularPopupBase>();
    s.Field("titleText", &TitleDescriptionImageModularPopup::titleText);
    s.Field("descriptionText", &TitleDescriptionImageModularPopup::descriptionText);
    s.Field("primaryIcon", &TitleDescriptionImageModularPopup::primaryIcon);
}

void TitleDescriptionImageModularPopup::SetTitle(const std::string& newTitle) {
    WriteText(titleText, newTitle);
}

// This is the only kind here with a description; the other two do not implement IDescriptionOwner.
void TitleDescriptionImageModularPopup::SetDescription(const std::string& newDescription) {
    WriteText(descriptionText, newDescription);
}

void TitleDescriptionImageModularPopup::SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon) {
    WriteSprite(primaryIcon, std::move(icon));
}

}  // namespace game
