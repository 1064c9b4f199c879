#pragma once

#include <memory>
#include <vector>

#include "combat/ai/AbilityNode.h"
#include "combat/ai/abilities/SkinGlow.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class DamageZoneIndicator;
class IAINavigation;
class IActorSkin;
class IDamageFacade;
class IIndicatorsService;
class IPlayingEffect;
class IPooledEffects;

// The exploder stands, plays its prepare clip while the blast radius grows under it and its
// body glows up and its prepare effect plays, then kills itself with an explosive hit; its
// death branch makes the blast.
class PrepareExplodeAbilityNode final : public AbilityNode<ExplodeEnemyAbilityConfig> {
public:
    static constexpr const char* GLOW_PROPERTY = SkinGlow::kProperty;
    static constexpr float kGlowFrom = SkinGlow::kFrom;
    static constexpr float kGlowTo = SkinGlow::kTo;

    static void Describe(engine::Schema<PrepareExplodeAbilityNode>& s) {
        s.Base<AbilityNode<ExplodeEnemyAbilityConfig>>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService, IDamageFacade& damageFacade,
                   engine::SoundEventLibrary& sounds, IPooledEffects& effects);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    void SelfDestruct();
    // Every renderer of the skin from no glow to full glow over `duration`, eased by the curve.
    void EnableGlow(const AnimationArgs& curve, float duration);
    // Back to no glow, so a body the pool hands out again does not start glowing.
    void ResetGlow();

    engine::Task<DamageZoneIndicator*> indicator_;
    std::vector<engine::Tween> glow_;
    std::shared_ptr<IPlayingEffect> prepareVfx_;
    IAINavigation* navigation_ = nullptr;
    engine::Ref<IActorSkin> skin_;
    IIndicatorsService* indicatorsService_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
    IPooledEffects* effects_ = nullptr;
};

}  // namespace game
