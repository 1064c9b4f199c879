/*
 * Sets an endless damage area's strength from the player's maximum health, read once in Init.
 */
#include "combat/effects/WorldDamageEffect.h"

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void WorldDamageEffect::InjectFrom(engine::IInstantiator& from) {
    // The base has its own injection, which this override would otherwise replace.
    DamageEffectArea::InjectFrom(from);
    from.InjectMethod(*this, &WorldDamageEffect::Construct);
}

void WorldDamageEffect::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

void WorldDamageEffect::Init() {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    const int maxHealth = player != nullptr ? player->MaxHealth() : 0;
    // Without the service the damage per tick keeps its earlier value, but the area still starts.
    if (configsService_ != nullptr) {
        SetDamagePerTick(
            configsService_->RemoteGameConfig().combatBalance.GetAcidDamageAmount(maxHealth));
    }
    CharactersEffectArea::Setup(kEndlessLifetime);
}

}  // namespace game
