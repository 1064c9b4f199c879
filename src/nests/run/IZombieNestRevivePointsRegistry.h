#pragma once

#include <vector>

#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"

namespace game {

// The level's revive points in registration order; a null or listed point is not added again
// and an unlisted one is not removed.
class IZombieNestRevivePointsRegistry : public IZombieNestRevivePointsQueries {
public:
    virtual const std::vector<const engine::Transform*>& RevivePoints() const = 0;
    virtual void RegisterRevivePoint(const engine::Transform* revivePoint) = 0;
    virtual void UnregisterRevivePoint(const engine::Transform* revivePoint) = 0;
};

}  // namespace game
