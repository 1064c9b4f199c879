#pragma once

#include "engine/tasks/Task.h"
#include "ui/dialogs/FloatingWidgetType.h"

namespace game {

class BaseFloatingExpandingWidget;

// Makes a service point's floating widget through the UI factory call of its type. The
// widgets' classes belong to the subsystems above the UI, so the composition implements it.
// A type outside the table, or one whose widget is not an expanding widget yet, gives nullptr
// (logged); a failed load fails the task.
class IFloatingWidgetFactory {
public:
    virtual ~IFloatingWidgetFactory() = default;
    virtual engine::Task<BaseFloatingExpandingWidget*> Create(FloatingWidgetType type) = 0;
};

}  // namespace game
