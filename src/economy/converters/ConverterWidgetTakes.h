#pragma once

#include "engine/tasks/Task.h"

namespace game {

class ConverterConfig;
class ConverterFloatingWidget;
class CourierConverterWidget;
class IConverter;
class IUiPool;

// The UI pool's converter takes: the widget kind and template follow the converter's kind,
// which the pool itself may not know.
namespace ConverterWidgetTakes {

// A courier entry for a resource converter or a producer; none (logged) for another kind.
engine::Task<CourierConverterWidget*> TakeConverterWidget(IUiPool& pool, IConverter& converter);
// The world widget of a resource converter, the oil extractor or the gas refinery; none,
// silently, for anything else.
engine::Task<ConverterFloatingWidget*> TakeConverterFloatingWidget(
    IUiPool& pool, const ConverterConfig* converterConfig);

}  // namespace ConverterWidgetTakes
}  // namespace game
