#pragma once

#include "assets/factories/IUiFactory.h"
#include "engine/di/Declarations.h"
#include "ui/dialogs/IFloatingWidgetFactory.h"

namespace game {

// The service points' widgets from the UI factory call of each type.
class FloatingWidgetFactory final : public IFloatingWidgetFactory {
public:
    using Deps = engine::Deps<IUiFactory>;
    using Contracts = engine::Contracts<IFloatingWidgetFactory>;

    explicit FloatingWidgetFactory(IUiFactory& uiFactory) : uiFactory_(uiFactory) {}

    engine::Task<BaseFloatingExpandingWidget*> Create(FloatingWidgetType type) override;

private:
    IUiFactory& uiFactory_;
};

}  // namespace game
