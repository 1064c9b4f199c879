/*
 * Writes the string for a key into the object's text, but only once the wrapper reports that it is
 * initialized. Construct stores the services, subscribes and makes the first attempt; language
 * changes bring further ones. The start of a scene change ends both subscriptions, after which
 * only a direct call updates the text.
 */
#include "ui/localization/LocalizedSafeText.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/localization/LocalizedTextFill.h"

namespace game {

void LocalizedSafeText::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LocalizedSafeText::Construct);
}

void LocalizedSafeText::Construct(ILocalizationService& localizationService,
                                  ISceneService& sceneService, IVantrelWrapper& vantrelWrapper) {
    // Comes before the services are replaced, so a repeated Construct starts with no handler tied
    // to the earlier ones.
    Unsubscribe();
    localizationService_ = &localizationService;
    vantrelWrapper_ = &vantrelWrapper;
    Subscribe(sceneService);
    SetLocalizedText();
}

void LocalizedSafeText::SetLocalizedText() {
    // One null test covers both pointers, since Construct sets them together before the first
    // call. An attempt made too early is dropped and not queued.
    if (localizationService_ == nullptr || !vantrelWrapper_->Initialized()) {
        return;
    }
    FillLocalizedText(*this, *localizationService_, key);
}

void LocalizedSafeText::Subscribe(ISceneService& sceneService) {
    languageChanged_ = engine::ScopedSubscription(localizationService_->OnLanguageChanged(),
                                                  [this] { SetLocalizedText(); });
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

void LocalizedSafeText::Unsubscribe() {
    languageChanged_.Reset();
    sceneChangeStarted_.Reset();
}

}  // namespace game
