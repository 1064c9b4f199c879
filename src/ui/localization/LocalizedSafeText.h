#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "ui/localization/ILocalizedText.h"

namespace game {

class ILocalizationService;
class ISceneService;
class IVantrelWrapper;

// A localized text that stays as it is until the maker SDK has started, and stops following
// the language once the next scene change begins, even when its object survives it.
class LocalizedSafeText : public engine::Component,
                          public engine::IInjectable,
                          public ILocalizedText {
public:
    std::string key;  // set in the scene or template

    static void Describe(engine::Schema<LocalizedSafeText>& s) {
        s.Field("key", &LocalizedSafeText::key);
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, ISceneService& sceneService,
                   IVantrelWrapper& vantrelWrapper);

    void SetLocalizedText() override;

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();

    ISceneService* sceneService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IVantrelWrapper* vantrelWrapper_ = nullptr;
    engine::SubscriptionId languageSubscription_ = 0;
    engine::SubscriptionId sceneChangeSubscription_ = 0;
};

}  // namespace game
