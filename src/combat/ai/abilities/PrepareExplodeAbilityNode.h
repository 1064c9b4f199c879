#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/tasks/Task.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class DamageZoneIndicator;
class IAINavigation;
class IDamageFacade;
class IIndicatorsService;

// The exploder stands, plays its prepare clip while the blast radius grows under it, then
// kills itself with an explosive hit; its death branch makes the blast.
class PrepareExplodeAbilityNode final : public AbilityNode<ExplodeEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<PrepareExplodeAbilityNode>& s) {
        s.Base<AbilityNode<ExplodeEnemyAbilityConfig>>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService, IDamageFacade& damageFacade,
                   engine::SoundEventLibrary& sounds);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    void SelfDestruct();

    engine::Task<DamageZoneIndicator*> indicator_;
    IAINavigation* navigation_ = nullptr;
    IIndicatorsService* indicatorsService_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
