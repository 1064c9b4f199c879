/*
 * Shows one language on a button and turns a click into a request for confirmation. Setup needs
 * the services that Construct stores, and it picks the label and the sprite at that moment only. A
 * click just opens the dialog; the language switch happens in the callback handed to it.
 */
#include "ui/localization/LanguageButton.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/dialogs/ConfirmationDialog.h"

namespace game {

void LanguageButton::Describe(engine::Schema<LanguageButton>& s) {
    s.Field("defaultSprite", &LanguageButton::defaultSprite);
    s.Field("activeSprite", &LanguageButton::activeSprite);
}

void LanguageButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LanguageButton::Construct);
}

void LanguageButton::Construct(ILocalizationService& localizationService, IUIManager& uiManager) {
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
}

void LanguageButton::Setup(GameLanguages language) {
    language_ = language;
    SetText(localizationService_->ParseNativeLanguage(language));
    // With English current, a button set up for English gets activeSprite and one for another
    // language gets defaultSprite. A button without an image still gets its text.
    if (engine::Image* image = GetImage()) {
        const bool current = language == localizationService_->CurrentLanguage();
        image->SetSprite((current ? activeSprite : defaultSprite).Shared());
    }
}

void LanguageButton::ClickPerformed() {
    Button::ClickPerformed();
    auto* dialog = uiManager_->GetDialog<ConfirmationDialog>();
    if (dialog == nullptr) {
        engine::log::Error("[LanguageButton] No ConfirmationDialog to confirm the language with");
        return;
    }
    // Locals for the callback, which captures the service and the language instead of this. It
    // therefore keeps the language that was clicked, even if the button is set up for another one
    // or destroyed while the dialog is open. The service itself is held by reference and must
    // outlive the callback.
    ILocalizationService& localization = *localizationService_;
    const GameLanguages language = language_;
    dialog->Show(localization.GetLocalizedString("LANGUAGE"),
                 localization.GetLocalizedString("CHANGE_LANGUAGE_DESCRIPTION",
                                                 {localization.ParseNativeLanguage(language)}),
                 localization.GetLocalizedString("CONFIRM"),
                 localization.GetLocalizedString("CANCEL"),
                 [&localization, language] { localization.OverrideLanguage(language); }, {});
}

}  // namespace game
