#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "ui/localization/ILocalizedText.h"

namespace game {

class ILocalizationService;

// A fixed text of a scene or template, filled from its key and again on every language change
// while the component is enabled.
class LocalizedText : public engine::Component, public engine::IInjectable, public ILocalizedText {
public:
    std::string key;  // set in the scene or template

    static void Describe(engine::Schema<LocalizedText>& s) { s.Field("key", &LocalizedText::key); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService);

    const std::string& Key() const { return key; }
    void SetLocalizedText() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    ILocalizationService* localizationService_ = nullptr;
    engine::SubscriptionId languageSubscription_ = 0;
};

}  // namespace game
