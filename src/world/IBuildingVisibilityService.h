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
};

}  // namespace game
