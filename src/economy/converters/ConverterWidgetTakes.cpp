/*
 * Picks the pooled widget that fits a converter or its config and hands it out under a common base
 * type. Both public functions choose the type at once and return a task that ends with the widget,
 * or with null when no widget fits. Callers must check for null after awaiting.
 */
#include "economy/converters/ConverterWidgetTakes.h"

#include <string>

#include "assets/pools/IUiPool.h"
#include "config/records/ConverterConfig.h"
#include "economy/EconomyPooledWidgets.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

namespace game::ConverterWidgetTakes {
namespace {

using Ui = Constants::Prefabs::UI;

// A task of a derived widget pointer is not a task of the base pointer, so this coroutine awaits
// the take and converts the result. Pool and the characters behind path are not copied into it, so
// both must outlive the task.
template <typename T>
engine::Task<CourierConverterWidget*> TakeCourier(IUiPool& pool, std::string_view path) {
    co_return co_await pool.Take<T>(path);
}

template <typename T>
engine::Task<ConverterFloatingWidget*> TakeFloating(IUiPool& pool, std::string_view path) {
    co_return co_await pool.Take<T>(path);
}

}  // namespace

// The converter is looked at just before the task is returned, so it need not live until the
// widget arrives.
engine::Task<CourierConverterWidget*> TakeConverterWidget(IUiPool& pool, IConverter& converter) {
    if (dynamic_cast<ResourceConverter*>(&converter) != nullptr) {
        return TakeCourier<CourierResourceConverterWidget>(pool,
                                                           Ui::CourierResourceConverterWidget);
    }
    if (dynamic_cast<ProduceConverter*>(&converter) != nullptr) {
        return TakeCourier<CourierProduceConverterWidget>(pool, Ui::CourierProduceConverterWidget);
    }
    engine::log::Error("Converter of type " + engine::ShortTypeNameOf(converter) +
                       " not supported");
    return engine::Task<CourierConverterWidget*>::FromResult(nullptr);
}

// A null config is allowed: both casts then give null and the result is a null widget.
engine::Task<ConverterFloatingWidget*> TakeConverterFloatingWidget(
    IUiPool& pool, const ConverterConfig* converterConfig) {
    if (dynamic_cast<const ResourceConverterConfig*>(converterConfig) != nullptr) {
        return TakeFloating<ResourceConverterFloatingWidget>(pool,
                                                             Ui::ResourceConverterFloatingWidget);
    }
    if (const auto* produce = dynamic_cast<const ProduceConverterConfig*>(converterConfig)) {
        // Takes a config directly, without the factory's resource check, so the resource may be
        // missing and must be tested before its key is read.
        const std::string key = produce->resourceToProduce.Get() != nullptr
                                    ? produce->resourceToProduce.Get()->key
                                    : std::string();
        if (key == "CrudeOil") {
            return TakeFloating<ProduceConverterFloatingWidget>(
                pool, Ui::ProduceConverterFloatingWidgetOil);
        }
        if (key == "Gas") {
            return TakeFloating<AutoProduceConverterFloatingWidget>(
                pool, Ui::ProduceConverterFloatingWidgetGas);
        }
    }
    // Reached also by producers of other resources, such as one with the key "Wood". Unlike
    // TakeConverterWidget, this case logs nothing.
    return engine::Task<ConverterFloatingWidget*>::FromResult(nullptr);
}

}  // namespace game::ConverterWidgetTakes
