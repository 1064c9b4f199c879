#pragma once

#include "engine/core/Event.h"

namespace game {

// What the HUD hears of the objective on display.
class IDisplayedObjectiveEvents {
public:
    virtual ~IDisplayedObjectiveEvents() = default;
    virtual engine::Event<>& OnDisplayObjectiveChanged() = 0;
};

}  // namespace game
