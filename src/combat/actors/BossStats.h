#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/actors/IActorStats.h"
#include "engine/schema/Schema.h"

namespace game {

class EnemyConfig2;
class IActorHealth;
class IBossFacade;

// A boss's numbers: its level is the difficulty of the fight calculator's formulas, with the
// kind's health multiplier and no global one.
class BossStats final : public ActorComponent, public IActorStats {
public:
    static void Describe(engine::Schema<BossStats>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBossFacade& bossFacade);

    int GetDamage(float multiplier) override;
    void SetLevel(int newLevel) override;
    int Level() const override { return level_; }

protected:
    void OnInit(ActorView& actorView) override;

private:
    int level_ = 0;
    IBossFacade* bossFacade_ = nullptr;
    const EnemyConfig2* enemyConfig_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
};

}  // namespace game
