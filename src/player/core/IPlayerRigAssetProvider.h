#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The rig-part assets, warmed up once at start-up.
class IPlayerRigAssetProvider {
public:
    virtual ~IPlayerRigAssetProvider() = default;
    virtual engine::Task<void> Initialize() = 0;
};

}  // namespace game
