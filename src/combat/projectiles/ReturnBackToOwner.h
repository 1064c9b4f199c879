#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

class IProjectilePool;
class Projectile;
class RicochetTrajectory;

// Once the ricochet flight has stopped, flies the projectile back to its owner at 25 u/s and
// pools it on arrival, showing the owner's floating weapon again; an owner that is gone meanwhile
// pools it at once.
class ReturnBackToOwner final : public ActorComponent, public IProcessable {
public:
    static constexpr float kSpeed = 25.0F;
    static constexpr float kArrivalDistance = 1.0F;

    static void Describe(engine::Schema<ReturnBackToOwner>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool) { projectilePool_ = &projectilePool; }

    void Return() { isReturning_ = true; }
    bool IsReturning() const { return isReturning_; }
    void Process(float& deltaTime) override;

protected:
    void Awake() override;

private:
    void Pool();

    bool isReturning_ = false;
    Projectile* projectile_ = nullptr;
    IProjectilePool* projectilePool_ = nullptr;
    engine::ScopedSubscription disposed_;
};

}  // namespace game
