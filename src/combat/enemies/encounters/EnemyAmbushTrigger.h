#pragma once

#include <string>

#include "combat/enemies/encounters/EnemyEncounterBase.h"
#include "engine/animation/ClipTransition.h"
#include "engine/tasks/Task.h"
#include "world/destructibles/IResourcePlugin.h"

namespace game {

class IDamageFacade;
class ISounds;
class PlayerBehaviour;
class PlayerHarvesting;
class ResourceBehaviour;

// An enemy that bursts out of the resource it sits on once the player has worn it down to
// `healthThreshold` of its maximum: one roll of `chanceToSpawn` per scene load, a knockback for
// a player standing close, and the resource broken when asked. A resource loaded already worn
// down never ambushes.
class EnemyAmbushTrigger : public EnemyEncounterBase, public IResourcePlugin {
public:
    static constexpr float kDealKnockbackRange = 2.5F;

    bool destroyResourceOnAmbush = false;
    float chanceToSpawn = 0.25F;
    float healthThreshold = 0.6F;
    float knockbackDistance = 3.0F;
    engine::ClipTransition enemyPopOutAnimation;

    static void Describe(engine::Schema<EnemyAmbushTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds, IDamageFacade& damageFacade);

    void Init(ResourceBehaviour& targetResource) override;
    void StartEnemyEncounter() override;

protected:
    std::string MissingPart() const override;
    void SpawnEnemy() override;
    void StartEncounterAnimation() override;

private:
    void HandleHealthChanged();
    void KnockPlayerBack();
    void BreakResource();
    engine::Task<void> SpawnHidden();
    void Release(ActorEnemy& spawned);

    ISounds* sounds_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    engine::Ref<ResourceBehaviour> resourceBehaviour_;
    engine::Ref<PlayerBehaviour> playerBehaviour_;
    engine::Ref<PlayerHarvesting> playerHarvesting_;
    engine::ScopedSubscription healthChanged_;
};

}  // namespace game
