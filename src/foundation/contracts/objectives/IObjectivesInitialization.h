#pragma once

#include "engine/core/Event.h"

namespace game {

// When the loaded scene's objectives have started, for scene pieces below the objectives that
// restore saved state only once they can tell the current objective.
class IObjectivesInitialization {
public:
    virtual ~IObjectivesInitialization() = default;
    // Raised each time the scene's current objective is started.
    virtual engine::Event<>& OnInitialized() = 0;
    // Whether the loaded scene's current objective has been started, for pieces enabled later.
    virtual bool IsInitialized() const = 0;
};

}  // namespace game
