#pragma once

#include "engine/core/Event.h"

namespace game {

// The objective chain as the game flow reaches it.
class IObjectiveSystem {
public:
    virtual ~IObjectiveSystem() = default;
    virtual engine::Event<>& OnObjectiveCompleted() = 0;
};

}  // namespace game
