#include "flow/factories/FloatingWidgetFactory.h"

#include <string>
#include <type_traits>

#include "economy/EconomyUiElements.h"
#include "shop/merchant/MerchantFloatingExpandingWidget.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "hub/HubUiElements.h"
#include "items/EnhancerFloatingExpandingWidget.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game {

namespace {

// A widget class not yet built on the expanding base is refused before anything is loaded.
template <typename W>
engine::Task<BaseFloatingExpandingWidget*> Made(engine::Task<W*> (IUiFactory::*create)(),
                                                IUiFactory& factory) {
    if constexpr (std::is_base_of_v<BaseFloatingExpandingWidget, W>) {
        co_return co_await (factory.*create)();
    } else {
        engine::log::Error(engine::TypeName<W>() + " is not a floating expanding widget");
        co_return nullptr;
    }
}

// A type outside the table: the handler names itself in the error.
engine::Task<BaseFloatingExpandingWidget*> NoWidget() {
    co_return nullptr;
}

}  // namespace

engine::Task<BaseFloatingExpandingWidget*> FloatingWidgetFactory::Create(FloatingWidgetType type) {
    switch (type) {
        case FloatingWidgetType::Merchant:
            return Made(&IUiFactory::CreateMerchantFloatingInfoWidget, uiFactory_);
        case FloatingWidgetType::Mechanic:
            return Made(&IUiFactory::CreateMechanicFloatingInfoWidget, uiFactory_);
        case FloatingWidgetType::RadioStation:
            return Made(&IUiFactory::CreateRadioStationFloatingInfoWidget, uiFactory_);
        case FloatingWidgetType::Scavenger:
            return Made(&IUiFactory::CreateScavengerFloatingInfoWidget, uiFactory_);
        case FloatingWidgetType::Courier:
            return Made(&IUiFactory::CreateCourierFloatingInfoWidget, uiFactory_);
        case FloatingWidgetType::Enhancer:
            return Made(&IUiFactory::CreateEnhancerFloatingInfoWidget, uiFactory_);
        case FloatingWidgetType::Scientist:
            return Made(&IUiFactory::CreateScientistFloatingInfoWidget, uiFactory_);
    }
    return NoWidget();
}

}  // namespace game
