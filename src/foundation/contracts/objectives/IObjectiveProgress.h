#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// An objective placed in a scene, as what waits for it (a locked map chunk) sees it.
class IObjectiveProgress {
public:
    virtual ~IObjectiveProgress() = default;
    virtual bool Completed() const = 0;
    // Raised with the objective's GUID.
    virtual engine::Event<const std::string&>& OnObjectiveCompleted() = 0;
};

}  // namespace game
