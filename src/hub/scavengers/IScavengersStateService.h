#pragma once

#include "engine/core/Event.h"
#include "hub/scavengers/ScavengeState.h"

namespace game {

// The run's state, evaluated on each query; a change is raised by the query that sees it.
class IScavengersStateService {
public:
    virtual ~IScavengersStateService();
    // Raised after the new state is stored, so a handler that asks again sees it.
    virtual engine::Event<>& OnStateChange() = 0;
    virtual ScavengeState GetScavengeState() = 0;
    virtual void Initialize() = 0;
};

}  // namespace game
