#pragma once

#include "engine/core/Event.h"

namespace game {

// The hub HUD's travel button as the HUD hears it: once its icon starts flying in, the
// stand-alone expedition map button gives way to it.
class ITravelButtonFlight {
public:
    virtual ~ITravelButtonFlight() = default;
    virtual engine::Event<>& OnIconFlightStarted() = 0;
};

}  // namespace game
