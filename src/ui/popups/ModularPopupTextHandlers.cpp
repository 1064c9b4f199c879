/*
 * Writes configured texts and an icon into the popup through its bridge. The text handlers share
 * one base that receives the localization service and turns keys into text. Title, description and
 * icon are written in Awake, the button text already in Construct. Without a bridge each handler
 * does nothing.
 */
#include "ui/popups/ModularPopupTextHandlers.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "ui/popups/ModularPopupBridge.h"

namespace game {

void LocalizedPopupHandler::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &LocalizedPopupHandler::Construct);
}

void LocalizedPopupHandler::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

std::string LocalizedPopupHandler::Localized(const std::string& key) const {
    // Before injection the key itself is returned, so a handler that writes too early shows the
    // raw key instead of failing.
    return localizationService_ != nullptr ? localizationService_->GetLocalizedString(key) : key;
}

void ModularPopupSetTitle::Describe(engine::Schema<ModularPopupSetTitle>& s) {
    s.Field("titleLocalizedKey", &ModularPopupSetTitle::titleLocalizedKey);
}

void ModularPopupSetTitle::Awake() {
    if (ModularPopupBridge* bridge = Bridge()) {
        bridge->SetTitle(Localized(titleLocalizedKey));
    }
}

void ModularPopupSetDescription::Describe(engine::Schema<ModularPopupSetDescription>& s) {
    s.Field("descriptionLocalizedKey", &ModularPopupSetDescription::descriptionLocalizedKey);
}

void ModularPopupSetDescription::Awake() {
    if (ModularPopupBridge* bridge = Bridge()) {
        bridge->SetDescription(Localized(descriptionLocalizedKey));
    }
}

void ModularPopupSetPrimaryButtonText::Describe(
    engine::Schema<ModularPopupSetPrimaryButtonText>& s) {
    s.Field("titleLocalizedKey", &ModularPopupSetPrimaryButtonText::titleLocalizedKey);
}

void ModularPopupSetPrimaryButtonText::Construct(ILocalizationService& localizationService) {
    // The base call must come first: it stores the service that Localized reads two lines further
    // on. In the other order the button would show the raw key.
    LocalizedPopupHandler::Construct(localizationService);
    if (ModularPopupBridge* bridge = Bridge()) {
        bridge->SetPrimaryButtonText(Localized(titleLocalizedKey));
    }
}

void ModularPopupSetPrimaryIcon::Describe(engine::Schema<ModularPopupSetPrimaryIcon>& s) {
    s.Field("icon", &ModularPopupSetPrimaryIcon::icon);
}

void ModularPopupSetPrimaryIcon::Awake() {
    if (ModularPopupBridge* bridge = Bridge()) {
        // Hands over a shared pointer, the form in which IPrimaryIconOwner takes its sprite.
        bridge->SetPrimaryIcon(icon.Shared());
    }
}

}  // namespace game
