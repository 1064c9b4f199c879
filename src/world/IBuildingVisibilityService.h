#pragma once

namespace engine {
class Transform;
}

namespace game {

// Hides buildings that stand between the camera and what it follows.
class IBuildingVisibilityService {
public:
    virtual ~IBuildingVisibilityService() = default;
    virtual void SetTargetTransform(engine::Transform& target) = 0;
    // Whether a building (layer 10) stands over the transform: a ray from 1.5 m above it,
    // along its up axis, hits one.
    virtual bool IsInBuilding(const engine::Transform& transform) = 0;
    // Whether the player, as the followed target, stands in a building.
    virtual bool IsPlayerInBuilding() = 0;
};

}  // namespace game
