#pragma once

#include "engine/di/Declarations.h"
#include "nests/gameplay/ZombieNestNextBarrelFollower.h"

namespace game {

class IWaypointManagerProvider;

// Keeps one screen-edge marker on the next barrel (the lowest Z) as barrels come and go; none
// once the last is gone. Nothing while the scene has no waypoint manager.
class ZombieNestBarrelsWaypointsService final : public ZombieNestNextBarrelFollower {
public:
    using Deps = engine::Deps<IWaypointManagerProvider, IZombieNestBarrelsRegistry>;
    using Contracts = engine::Contracts<ZombieNestBarrelsWaypointsService, engine::IDisposable>;

    ZombieNestBarrelsWaypointsService(IWaypointManagerProvider& waypointManagerProvider,
                                      IZombieNestBarrelsRegistry& barrelsRegistry);

private:
    void FollowNextBarrel(IZombieNestBarrel* next) override;

    IWaypointManagerProvider& waypointManagerProvider_;
};

}  // namespace game
