#pragma once

#include <vector>

#include "combat/effects/IEffectAreaFactory.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "foundation/contracts/combat/IAlertService.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game::damage_test {

// Keeps what comes back; takes are not asked for.
class RecordedPool final : public IEffectAreaFactory {
public:
    ~RecordedPool() override;

    // Stores the bare pointer in call order, and an item returned twice appears twice.
    void PutComponent(engine::Component* item) override { put.push_back(item); }
    // The creation calls hand back a default-constructed task and record nothing, so a test cannot
    // learn from this double that one was made.
    engine::Task<Explosion*> CreateExplosion(AssetReference, const IExplosionConfig&, IDamageable*,
                                             engine::Vector3, int) override {
        return {};
    }
    engine::Task<Explosion*> CreateExplosion(AssetReference, float, float, float, IDamageable*,
                                             engine::Vector3, int) override {
        return {};
    }
    engine::Task<DamageArea*> CreateDamageArea(AssetReference, IDamageable*, engine::Vector3, float,
                                               float, float, int) override {
        return {};
    }
    engine::Task<LineExplosion*> CreateLineExplosion(AssetReference) override { return {}; }
    std::vector<engine::Component*> put;
};

class NoShakes final : public IShakeHandlerService {
public:
    ~NoShakes() override;

    void Shake(const CameraShakeConfig*, float, engine::Component*) override {}
    void Shake(const CameraShakeConfig*, const engine::Vector3&, engine::Component*) override {}
    void SetTransform(engine::Transform&) override {}
    void Process() override {}
};

// The owner is kept as a pointer and must outlive any read through it; the pivot is a copy and
// stays as it was at the call.
struct Alerted {
    IDamageable* owner;
    engine::Vector3 pivot;
    float range;
};
class RecordedAlerts final : public IAlertService {
public:
    ~RecordedAlerts() override;

    void Alert(IDamageable& owner, const engine::Vector3& pivot, float range) override {
        alerts.push_back({&owner, pivot, range});
    }
    std::vector<Alerted> alerts;
};

// Hands every hit to its target unchanged.
class DeliveringFacade final : public IDamageFacade {
public:
    ~DeliveringFacade() override;

    // Skips the modifiers of the real facade, so the damage sent is the damage the target
    // receives. The hit must carry a target, which is called directly.
    void ApplyDamage(DamageArgs args) override { args.damageTarget->TakeDamage(args); }
};

}  // namespace game::damage_test
