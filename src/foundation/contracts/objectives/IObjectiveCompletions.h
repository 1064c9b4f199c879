#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// The running game's objective completions by id, for scene parts below the objectives that
// wait for one.
class IObjectiveCompletions {
public:
    virtual ~IObjectiveCompletions() = default;
    // Raised with the id of each objective the system completes.
    virtual engine::Event<const std::string&>& OnObjectiveIdCompleted() = 0;
};

}  // namespace game
