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
    Unsubscribe();
    localizationService_ = &localizationService;
    sceneService_ = &sceneService;
    vantrelWrapper_ = &vantrelWrapper;
    Subscribe();
    SetLocalizedText();
}

void LocalizedSafeText::SetLocalizedText() {
    if (localizationService_ == nullptr || !vantrelWrapper_->Initialized()) {
        return;
    }
    FillLocalizedText(*this, *localizationService_, key);
}

void LocalizedSafeText::Subscribe() {
    languageSubscription_ = localizationService_->OnLanguageChanged().Subscribe(
        Watch(), [this] { SetLocalizedText(); });
    sceneChangeSubscription_ =
        sceneService_->OnSceneChangeStarted().Subscribe(Watch(), [this] { Unsubscribe(); });
}

void LocalizedSafeText::Unsubscribe() {
    if (localizationService_ != nullptr) {
        localizationService_->OnLanguageChanged().Unsubscribe(languageSubscription_);
        sceneService_->OnSceneChangeStarted().Unsubscribe(sceneChangeSubscription_);
    }
    languageSubscription_ = 0;
    sceneChangeSubscription_ = 0;
}

}  // namespace game
