#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

class ConverterConfig;
class ConverterFloatingWidget;
class IConverter;
class IConverterFacade;
class ISceneService;
class ITimeService;
class IUIManager;
class IUiPool;
class PlayerProximityTrigger;

// On a converter building: the player walking into its proximity trigger shows the converter's
// widget over the building, walking out closes it unless the widget refuses (a running job).
// Every state change of a resource converter shows it again, so a batch started elsewhere
// appears over its building too. Switched off (a machine not yet repaired) it shows nothing;
// switched on, it shows a batch already running.
class OpenConverterWidgetOnTrigger final : public engine::Component, public engine::IInjectable {
public:
    engine::AssetRef<ConverterConfig> config;

    static void Describe(engine::Schema<OpenConverterWidgetOnTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IConverterFacade& converterFacade,
                   IUIManager& uiManager, IUiPool& uiPool, ITimeService& timeService);

    ConverterFloatingWidget* Widget() const { return widget_.Get(); }
    IConverter* Converter() const { return converter_; }
    engine::Task<void> Open();
    void Close();

protected:
    void OnEnable() override;
    void OnDestroy() override { subscriptions_.clear(); }

private:
    IUIManager* uiManager_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IConverter* converter_ = nullptr;
    engine::Ref<PlayerProximityTrigger> trigger_;
    engine::Ref<ConverterFloatingWidget> widget_;
    std::vector<engine::ScopedSubscription> subscriptions_;
    bool opening_ = false;
};

}  // namespace game
