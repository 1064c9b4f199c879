#pragma once

#include "player/core/IPlayerEquipmentService.h"
#include "player/core/IPlayerStats.h"

namespace game {

// The persistent player services the character reads.
class IPlayerCoreFacade {
public:
    virtual ~IPlayerCoreFacade() = default;
    // Missing until the stats exist; readers then count no stat bonus.
    virtual IPlayerStats* Stats() = 0;
    virtual IPlayerEquipmentService& Equipment() = 0;
};

}  // namespace game
