#pragma once

#include <cstdint>

#include "assets/pools/IPoolable.h"
#include "engine/di/Injectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IDamageFacade;
class IDamageable;

// One laser bolt of the drone: it leaves from its parent, homes in on the target and hits it
// through the damage facade, then goes back under the parent, inactive. A target gone before
// the hit takes no damage; the bolt just goes back.
class DroneLaser final : public engine::Component, public IPoolable, public engine::IInjectable {
public:
    static constexpr float kAimHeight = 1.2F;
    static constexpr float kImpactDistance = 0.2F;

    float moveSpeed = 8.0F;
    engine::Ref<engine::ParticleSystem> flyVfx;
    engine::Ref<engine::ParticleSystem> impactVfx;

    static void Describe(engine::Schema<DroneLaser>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IDamageFacade& damageFacade) { damageFacade_ = &damageFacade; }

    void Setup(IDamageable* owner, IDamageable& target, std::int32_t damage);
    bool Impacted() const { return impacted_; }

protected:
    void Update() override;

private:
    void Impact();
    void ReturnToParent();
    bool TargetAlive() const;

    IDamageFacade* damageFacade_ = nullptr;
    IDamageable* owner_ = nullptr;
    engine::Ref<engine::GameObject> ownerObject_;
    IDamageable* target_ = nullptr;
    engine::Ref<engine::GameObject> targetObject_;
    std::int32_t damage_ = 0;
    bool impacted_ = false;
    bool returnPending_ = false;
    engine::Ref<engine::Transform> originalParent_;
};

}  // namespace game
