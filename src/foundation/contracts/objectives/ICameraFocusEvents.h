#pragma once

#include "engine/core/Event.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The start and end of a camera pan to an objective, for scene pieces below the objectives.
class ICameraFocusEvents {
public:
    virtual ~ICameraFocusEvents() = default;
    // Raised with the pan's target.
    virtual engine::Event<engine::Transform&>& OnCameraFocusObjectiveStart() = 0;
    virtual engine::Event<>& OnCameraFocusObjectiveEnd() = 0;
};

}  // namespace game
