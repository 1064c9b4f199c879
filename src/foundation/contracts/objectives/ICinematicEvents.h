#pragma once

#include "engine/core/Event.h"

namespace game {

// The start and end of the intro cinematic, for the screens it takes over.
class ICinematicEvents {
public:
    virtual ~ICinematicEvents() = default;
    virtual engine::Event<>& OnIntroCinematicStart() = 0;
    virtual engine::Event<>& OnIntroCinematicEnd() = 0;
};

}  // namespace game
