#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace game {

// A world object whose renderers take a locked chunk's tint; the material controller of world
// objects implements it.
class ILockable {
public:
    virtual ~ILockable() = default;
    virtual const std::vector<engine::Ref<engine::Renderer>>& Renderers() const = 0;
};

// Tints lockable objects while their chunk is locked and fades the tint out when it unlocks.
class ILockableController {
public:
    virtual ~ILockableController() = default;
    virtual void UnlockObjects(const std::vector<ILockable*>& lockables, float animationTime) = 0;
    virtual void LockObjects(const std::vector<ILockable*>& lockables) = 0;
};

}  // namespace game
