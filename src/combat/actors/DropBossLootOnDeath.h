#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"

namespace game {

class ActorEnemy;
class IActorHealth;
class IBossFacade;
class ILootDropService;

// A boss's loot where it died: its kind's table at the current boss difficulty, half a metre
// above the body.
class DropBossLootOnDeath final : public ActorComponent {
public:
    static constexpr float kDropLift = 0.5F;

    float interval = 0.0F;

    static void Describe(engine::Schema<DropBossLootOnDeath>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILootDropService& lootDropService, IBossFacade& bossFacade);

protected:
    void OnEnable() override;
    void OnDisable() override { death_.Reset(); }

private:
    void OnDeath();

    ILootDropService* lootDropService_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
    ActorEnemy* enemy_ = nullptr;
    engine::ScopedSubscription death_;
};

}  // namespace game
