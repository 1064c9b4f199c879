#pragma once

#include "engine/core/Event.h"

namespace game {

// What the HUD hears of the tutorial.
class ITutorialEvents {
public:
    virtual ~ITutorialEvents() = default;
    // Raised once the whole tutorial is done.
    virtual engine::Event<>& OnTutorialCompleted() = 0;
};

}  // namespace game
