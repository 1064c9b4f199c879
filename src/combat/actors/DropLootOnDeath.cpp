/*
 * Asks the loot service to drop the configured table when the actor's death event arrives while
 * the part is enabled.
 */
#include "combat/actors/DropLootOnDeath.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/economy/ILootDropService.h"

namespace game {

void DropLootOnDeath::Describe(engine::Schema<DropLootOnDeath>& s) {
    s.Field("config", &DropLootOnDeath::config);
    s.Field("interval", &DropLootOnDeath::interval);
}

void DropLootOnDeath::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DropLootOnDeath::Construct);
}

void DropLootOnDeath::Construct(ILootDropService& lootDropService) {
    lootDropService_ = &lootDropService;
    actorHealth_ = GetComponent<IActorHealth>();
    // Subscribing needs actorHealth_, which is set just above; an enable that came before
    // injection found it null and did nothing, so it is repeated here.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void DropLootOnDeath::OnEnable() {
    if (actorHealth_ != nullptr) {
        death_ = engine::ScopedSubscription(actorHealth_->OnDeath(),
                                            [this](ActorView*, const DamageArgs&) { OnDeath(); });
    }
}

// Reached only through a subscription made after Construct, so lootDropService_ is set by now. A
// body at height 2 drops its loot at 2.5.
void DropLootOnDeath::OnDeath() {
    engine::Vector3 at = transform()->Position();
    at.y += kDropLift;
    lootDropService_->DropLoot(config.Shared(), at, interval).Forget();
}

}  // namespace game
