/*
 * Keeps a text in step with the language through a single subscription that follows the
 * component's enabled state. Construct fills the text, and whichever comes later of injection and
 * enabling subscribes; disabling or destruction unsubscribes. An id of 0 means not subscribed.
 */
#include "ui/localization/LocalizedText.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "ui/localization/LocalizedTextFill.h"

namespace game {

void LocalizedText::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LocalizedText::Construct);
}

void LocalizedText::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
    SetLocalizedText();
    // Injection can come after the component was enabled.
    if (IsActiveAndEnabled()) {
        // An earlier OnEnable returned without subscribing because the service was still null. If
        // a subscription already exists, this call does nothing.
        OnEnable();
    }
}

void LocalizedText::SetLocalizedText() {
    if (localizationService_ != nullptr) {
        FillLocalizedText(*this, *localizationService_, key);
    }
}

void LocalizedText::OnEnable() {
    if (localizationService_ == nullptr || languageSubscription_ != 0) {
        return;
    }
    languageSubscription_ = localizationService_->OnLanguageChanged().Subscribe(
        Watch(), [this] { SetLocalizedText(); });
}

void LocalizedText::OnDisable() {
    Unsubscribe();
}

void LocalizedText::OnDestroy() {
    Unsubscribe();
}

void LocalizedText::Unsubscribe() {
    if (localizationService_ != nullptr && languageSubscription_ != 0) {
        localizationService_->OnLanguageChanged().Unsubscribe(languageSubscription_);
    }
    // Cleared so that OnDestroy after OnDisable has nothing left to remove, and a later OnEnable
    // can subscribe again.
    languageSubscription_ = 0;
}

}  // namespace game
