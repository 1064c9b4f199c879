#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class ILocalizationService;
class ILocalizedText;

// Refreshes the localized text beside it once the localization service has chosen the
// language, and again on every language change: objects of scenes loaded on top are created
// before that choice.
class SubSceneLocalizedTextRefresh : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<SubSceneLocalizedTextRefresh>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService);

protected:
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    void Refresh();
    void Apply();
    bool Ready() const;

    ILocalizationService* localizationService_ = nullptr;
    ILocalizedText* localizedText_ = nullptr;
    engine::SubscriptionId languageSubscription_ = 0;
};

}  // namespace game
