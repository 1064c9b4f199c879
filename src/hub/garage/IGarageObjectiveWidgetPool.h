#pragma once

#include "engine/tasks/Task.h"

namespace game {

class GarageObjectiveWidget;

// The garage dialog's objective cards: taken for one objective, put back when it is claimed
// or the dialog clears its list.
class IGarageObjectiveWidgetPool {
public:
    virtual ~IGarageObjectiveWidgetPool() = default;
    virtual engine::Task<GarageObjectiveWidget*> Take() = 0;
    virtual void Put(GarageObjectiveWidget& widget) = 0;
};

}  // namespace game
