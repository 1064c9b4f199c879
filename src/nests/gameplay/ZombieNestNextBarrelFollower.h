#pragma once

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace game {

class IZombieNestBarrel;
class IZombieNestBarrelsRegistry;

// Calls `FollowNextBarrel` with the registry's next barrel (null once the last is gone) each
// time a barrel of either kind comes or goes.
class ZombieNestNextBarrelFollower : public engine::IDisposable {
public:
    void Dispose() override { subscriptions_.Clear(); }

protected:
    explicit ZombieNestNextBarrelFollower(IZombieNestBarrelsRegistry& barrelsRegistry);
    ~ZombieNestNextBarrelFollower() override = default;

    virtual void FollowNextBarrel(IZombieNestBarrel* next) = 0;

private:
    void Update();

    IZombieNestBarrelsRegistry& barrelsRegistry_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
