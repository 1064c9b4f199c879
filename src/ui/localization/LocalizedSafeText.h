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
// the language once the next scene change begins, even when its object survives it (a project
// object may outlive the services, so the subscriptions end only while their events live).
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

private:
    void Subscribe(ISceneService& sceneService);
    void Unsubscribe();

    ILocalizationService* localizationService_ = nullptr;
    IVantrelWrapper* vantrelWrapper_ = nullptr;
    engine::ScopedSubscription languageChanged_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
