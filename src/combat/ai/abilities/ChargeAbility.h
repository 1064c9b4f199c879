#pragma once

#include <memory>
#include <vector>

#include "combat/ai/AbilityNode.h"
#include "combat/ai/abilities/AbilityMovement.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"

namespace game {

class IActorStats;
class IDamageFacade;
class IDamageable;
class IPlayingEffect;
class IPooledEffects;
class IShakeHandlerService;

// Runs straight ahead at 10 m/s, hitting each target it touches once, until a wall on the
// charge-stopping layer is just ahead; then it shakes the camera, hands the stun time to
// the tree and succeeds. Nothing else ends it but an abort. Its effect rides on the charger
// while it runs.
class ChargeAbility final : public AbilityNode<ChargeEnemyAbilityConfig> {
public:
    static constexpr engine::LayerMask WALL_LAYER_MASK = 131072;  // layer 17
    static constexpr float CHARGE_WALL_HIT_DISTANCE = 0.8F;

    // Written at the wall for the stun task that follows.
    engine::behaviour::SharedVariable<float> stunDuration;

    static void Describe(engine::Schema<ChargeAbility>& s) {
        s.Base<AbilityNode<ChargeEnemyAbilityConfig>>();
        s.Field("stunDuration", &ChargeAbility::stunDuration);
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IShakeHandlerService& shakeHandlerService, IDamageFacade& damageFacade,
                   IPooledEffects& effects);

    bool IsCharging() const { return isCharging_; }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Charge();
    void Move(float dt);
    void HitTouchedTargets();
    bool HitsWall() const;

    bool isCharging_ = false;
    engine::Vector3 targetDirection_;
    std::vector<IDamageable*> damageables_;
    AbilityMovement movement_;
    IActorStats* stats_ = nullptr;
    IShakeHandlerService* shakeHandlerService_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    IPooledEffects* effects_ = nullptr;
    std::shared_ptr<IPlayingEffect> chargeVfxInstance_;
};

}  // namespace game
