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

class IFloatingWidgetFactory;
class IUIManager;

// Placed at a hub service point: each time it is enabled, once the scene is ready, it creates
// the point's floating widget on the world-space layer and has it follow this object.
class FloatingWidgetHandler final : public engine::Component, public engine::IInjectable {
public:
    float uiExpandDistance = 3.0f;
    FloatingWidgetType type = FloatingWidgetType::Merchant;

    static void Describe(engine::Schema<FloatingWidgetHandler>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IFloatingWidgetFactory& widgetFactory, IUIManager& uiManager);

    BaseFloatingExpandingWidget* Widget() const { return widget_.Get(); }
    engine::Task<void> Setup();

protected:
    void OnEnable() override;

private:
    IFloatingWidgetFactory* widgetFactory_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::Ref<BaseFloatingExpandingWidget> widget_;
};

}  // namespace game
