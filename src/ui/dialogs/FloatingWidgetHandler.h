#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"
#include "ui/dialogs/FloatingWidgetType.h"

namespace engine {
class IInstantiator;
}

namespace game {

class FloatingDialog;
class IFloatingWidgetFactory;
class IPlayerGameplayFacade;
class ITimeService;
class IUIManager;
struct NoConnectionDialogKind;

// Placed at a hub service point: each time it is enabled, once the scene is ready, it creates
// the point's floating widget on the world-space layer and has it follow this object. Offline,
// it shows the no-connection dialog over the point while the player is within its distance.
class FloatingWidgetHandler final : public engine::Component, public engine::IInjectable {
public:
    float uiExpandDistance = 3.0f;
    FloatingWidgetType type = FloatingWidgetType::Merchant;

    static void Describe(engine::Schema<FloatingWidgetHandler>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IFloatingWidgetFactory& widgetFactory, ITimeService& timeService,
                   IUIManager& uiManager, IPlayerGameplayFacade& playerGameplayFacade,
                   const NoConnectionDialogKind& noConnectionKind);

    BaseFloatingExpandingWidget* Widget() const { return widget_.Get(); }
    FloatingDialog* NoConnectionDialog() const { return noConnectionDialog_.Get(); }
    engine::Task<void> Setup();

protected:
    void OnEnable() override;
    void Update() override { ProcessConnectivity(); }

private:
    void ProcessConnectivity();
    void ProcessNoConnectionDialog();
    void CloseNoConnectionDialog();

    IFloatingWidgetFactory* widgetFactory_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    const NoConnectionDialogKind* noConnectionKind_ = nullptr;
    engine::Ref<BaseFloatingExpandingWidget> widget_;
    engine::Ref<FloatingDialog> noConnectionDialog_;
};

}  // namespace game
