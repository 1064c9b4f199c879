/*
 * Carries a hit from its raw arguments to the target's TakeDamage through an ordered list of
 * modifiers. The list is filled by InitializeAsync, so a hit applied before that arrives clamped
 * but otherwise unmodified, unless modifiers were added by hand.
 */
#include "combat/damage/DamageFacade.h"

#include <algorithm>
#include <string>

#include "combat/damage/IRicochetService.h"
#include "combat/damage/PlayerCriticalDamageModifier.h"
#include "combat/damage/PlayerDamageToBossesModifier.h"
#include "combat/damage/PlayerIncomingDamageModifier.h"
#include "combat/damage/PlayerRicochetChanceModifier.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

engine::Task<void> DamageFacade::InitializeAsync() {
    // A second pass would append the four modifiers again and apply each of them twice.
    if (!isInitialized_) {
        AddModifier<PlayerCriticalDamageModifier>();
        AddModifier<PlayerDamageToBossesModifier>();
        AddModifier<PlayerIncomingDamageModifier>();
        AddModifier<PlayerRicochetChanceModifier>();
        isInitialized_ = true;
    }
    return engine::CompletedTask();
}

void DamageFacade::ApplyDamage(DamageArgs args) {
    if (args.damageTarget == nullptr) {
        engine::log::Error("A hit of " + std::to_string(args.damage) +
                           " damage has no target; it is dropped");
        return;
    }
    // A damage of -5 enters the chain as 0.
    args.damage = std::clamp(args.damage, 0, kMaxDamage);
    for (const auto& modifier : damageModifiers_) {
        // Each modifier receives the previous one's result, so their order can change the outcome.
        args = modifier->CalculateModifiedDamage(std::move(args));
    }
    args.damageTarget->TakeDamage(std::move(args));
}

void DamageFacade::RemoveFirstOfType(const std::type_info& type) {
    const auto found = std::ranges::find_if(
        damageModifiers_,
        [&](const std::unique_ptr<IDamageModifier>& each) { return typeid(*each) == type; });
    if (found != damageModifiers_.end()) {
        damageModifiers_.erase(found);
    }
}

}  // namespace game
