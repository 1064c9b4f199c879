#pragma once

#include "engine/core/Event.h"

namespace game {

// The part of the scene service the configuration service listens to.
class ISceneService {
public:
    virtual ~ISceneService() = default;
    // Raised when a scene change has finished.
    virtual engine::Event<>& OnSceneChangeFinished() = 0;
};

}  // namespace game
