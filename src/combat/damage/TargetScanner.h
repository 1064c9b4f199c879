#pragma once

#include <limits>

#include "combat/actors/ActorComponent.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/Team.h"
#include "foundation/states/IProcessable.h"

namespace game {

class AggressiveCharacterConfig;
class IAbilityOwner;
class IActorHealth;
class ICombat;
class IConfigsService;

// Gives a living enemy its target: the first visible damageable of its teams within the aggro
// range; a target that stays out of range for aggroDuration seconds is dropped, and a dead one
// at once.
class TargetScanner final : public ActorComponent, public IProcessable {
public:
    static constexpr float kDefaultAggroDuration = 8.0F;

    bool forceLockTarget = false;
    Team teams = Team::Player;

    static void Describe(engine::Schema<TargetScanner>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

    // Positive infinity keeps a living target however far it runs.
    void SetAggroDuration(float seconds) { aggroDuration_ = seconds; }
    float AggroDuration() const { return aggroDuration_; }
    float AggroRange() const { return aggroRange_; }

    void Process(float& deltaTime) override;

protected:
    void OnInit(ActorView& actorView) override;

private:
    void UpdateAggroRange();
    void Validate(float deltaTime);
    bool TryGetTargetInRange();

    const AggressiveCharacterConfig* config_ = nullptr;
    float timelapsed_ = 0.0F;
    float aggroRange_ = 0.0F;
    IActorHealth* actorHealth_ = nullptr;
    ICombat* combat_ = nullptr;
    IAbilityOwner* abilityOwner_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    float aggroDuration_ = kDefaultAggroDuration;
};

}  // namespace game
