#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

class IWaypointManagerProvider;
class IZombieNestBarrelsRegistry;

// Keeps one screen-edge marker on the next barrel (the lowest Z) as barrels come and go; none
// once the last is gone. Nothing while the scene has no waypoint manager.
class ZombieNestBarrelsWaypointsService final : public engine::IDisposable {
public:
    using Deps = engine::Deps<IWaypointManagerProvider, IZombieNestBarrelsRegistry>;
    using Contracts = engine::Contracts<ZombieNestBarrelsWaypointsService, engine::IDisposable>;

    ZombieNestBarrelsWaypointsService(IWaypointManagerProvider& waypointManagerProvider,
                                      IZombieNestBarrelsRegistry& barrelsRegistry);
    void Dispose() override { subscriptions_.Clear(); }

private:
    void UpdateWaypoint();

    IWaypointManagerProvider& waypointManagerProvider_;
    IZombieNestBarrelsRegistry& barrelsRegistry_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
