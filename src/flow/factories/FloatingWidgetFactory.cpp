/*
 * Turns a widget type into the matching UI factory call and passes the result on as a pointer to
 * the shared base class. A type without a case gives a task that yields null instead of throwing,
 * so callers have to check the result; errors from the UI factory itself pass through the await
 * unchanged.
 */
#include "flow/factories/FloatingWidgetFactory.h"

#include <type_traits>

#include "hub/HubUiElements.h"
#include "items/EnhancerFloatingExpandingWidget.h"
#include "shop/merchant/MerchantFloatingExpandingWidget.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game {

namespace {

// Every widget of the table is built on the expanding base.
template <typename W>
engine::Task<BaseFloatingExpandingWidget*> Made(engine::Task<W*> (IUiFactory::*create)(),
                                                IUiFactory& factory) {
    // The conversion to the base pointer needs the complete widget classes, which is why their
    // headers are included above.
    static_assert(std::is_base_of_v<BaseFloatingExpandingWidget, W>);
    // The factory is held by reference across the await, so it must outlive the task.
    co_return co_await (factory.*create)();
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
