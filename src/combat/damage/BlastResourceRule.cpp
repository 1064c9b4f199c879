/*
 * Recognises a resource by its dynamic type and applies the harvest conditions to that case alone.
 */
#include "combat/damage/BlastResourceRule.h"

#include "config/balance/BalanceMath.h"
#include "foundation/contracts/player/IPlayerHarvestTool.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game::BlastResourceRule {

std::optional<int> DamageFor(const IDamageable& target, int blastDamage, bool canDamageResources,
                             const IPlayerHarvestTool* tool) {
    const auto* resource = dynamic_cast<const ResourceBehaviour*>(&target);
    if (resource == nullptr) {
        return blastDamage;
    }
    // The null check on the tool has to stay ahead of the call through it.
    if (!canDamageResources || tool == nullptr || !tool->CanAttackTarget(*resource) ||
        !resource->CanBeDamaged()) {
        return std::nullopt;
    }
    // A tool damage of 7 gives 14, even for a blast of 100.
    return balance::RoundHalfEven(kToolDamageFactor * tool->OriginalDamage());
}

}  // namespace game::BlastResourceRule
