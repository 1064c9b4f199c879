#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// The running game's objectives by id, for scene parts below the objectives that wait for one.
class IObjectiveIdEvents {
public:
    virtual ~IObjectiveIdEvents() = default;
    // Raised with the id of each objective the system completes (the panel's or any other),
    // resp. starts.
    virtual engine::Event<const std::string&>& OnObjectiveIdCompleted() = 0;
    virtual engine::Event<const std::string&>& OnObjectiveIdStarted() = 0;
    // The current objective's id; empty when there is none.
    virtual std::string CurrentObjectiveId() = 0;
};

}  // namespace game
