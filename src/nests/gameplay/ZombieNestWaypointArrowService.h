#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

class IWaypointArrowService;
class IZombieNestBarrelsRegistry;

// Turns the player's 3D arrow to the next barrel (the lowest Z) as barrels come and go, and
// resets it once the last is gone.
class ZombieNestWaypointArrowService final : public engine::IDisposable {
public:
    using Deps = engine::Deps<IZombieNestBarrelsRegistry, IWaypointArrowService>;
    using Contracts = engine::Contracts<ZombieNestWaypointArrowService, engine::IDisposable>;

    ZombieNestWaypointArrowService(IZombieNestBarrelsRegistry& barrelsRegistry,
                                   IWaypointArrowService& waypointArrowService);
    void Dispose() override { subscriptions_.Clear(); }

private:
    void UpdateTarget();

    IZombieNestBarrelsRegistry& barrelsRegistry_;
    IWaypointArrowService& waypointArrowService_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
