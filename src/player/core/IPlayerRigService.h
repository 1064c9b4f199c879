#pragma once

#include "player/core/IPlayerRigStrategy.h"

namespace game {

// The avatar rig of the player and the strategy that dresses it.
class IPlayerRigService {
public:
    virtual ~IPlayerRigService() = default;
    // The strategy the skin service chose; null (logged) before one is chosen.
    virtual IPlayerRigStrategy* GetStrategy() = 0;
};

}  // namespace game
