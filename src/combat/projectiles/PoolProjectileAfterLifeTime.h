#pragma once

#include <vector>

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

class IProjectilePool;
class Projectile;

// Returns the projectile to the pool once its life time has passed since its launch; with
// particle systems listed it first lets their particles die out.
class PoolProjectileAfterLifeTime final : public ActorComponent, public IProcessable {
public:
    float lifeTime = 1.0F;  // seconds
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    static void Describe(engine::Schema<PoolProjectileAfterLifeTime>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool) { projectilePool_ = &projectilePool; }

    void Process(float& deltaTime) override;

protected:
    void Awake() override;

private:
    bool AnyParticlesAlive() const;
    void Pool();

    float timer_ = 0.0F;
    bool fading_ = false;
    Projectile* projectile_ = nullptr;
    IProjectilePool* projectilePool_ = nullptr;
    engine::ScopedSubscription launched_;
};

}  // namespace game
