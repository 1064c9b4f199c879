#pragma once

#include "engine/di/Declarations.h"
#include "nests/gameplay/ZombieNestNextBarrelFollower.h"

namespace game {

class IWaypointArrowService;

// Turns the player's 3D arrow to the next barrel (the lowest Z) as barrels come and go, and
// resets it once the last is gone.
class ZombieNestWaypointArrowService final : public ZombieNestNextBarrelFollower {
public:
    using Deps = engine::Deps<IZombieNestBarrelsRegistry, IWaypointArrowService>;
    using Contracts = engine::Contracts<ZombieNestWaypointArrowService, engine::IDisposable>;

    ZombieNestWaypointArrowService(IZombieNestBarrelsRegistry& barrelsRegistry,
                                   IWaypointArrowService& waypointArrowService);

private:
    void FollowNextBarrel(IZombieNestBarrel* next) override;

    IWaypointArrowService& waypointArrowService_;
};

}  // namespace game
