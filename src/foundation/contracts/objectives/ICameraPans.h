#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace game {

class ICameraBehaviour;
struct CameraFollowTargetConfig;

// Camera pans to a point of the world, for the displays that show the player where to go.
class ICameraPans {
public:
    virtual ~ICameraPans() = default;
    // A camera pan is under way (from the end of its delay to its return).
    virtual bool IsCameraPanning() const = 0;
    // Pans to a world position through a temporary "PanTransform" object, destroyed at the end.
    virtual void PlayCameraPan(ICameraBehaviour* camera, const engine::Vector3& position,
                               const CameraFollowTargetConfig& config,
                               std::function<void()> onReach, bool isInputActive) = 0;
};

}  // namespace game
