/*
 * Decides by a roll whether a player's hit is critical, then scales and marks it; hits by others
 * and harvest tool hits leave before the roll.
 */
#include "combat/damage/PlayerCriticalDamageModifier.h"

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "engine/math/Mathf.h"
#include "foundation/contracts/combat/DamageArgsQueries.h"
#include "foundation/utils/Helper.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

DamageArgs PlayerCriticalDamageModifier::CalculateModifiedDamage(DamageArgs args) {
    if (!IsAttacker<PlayerBehaviour>(args) || args.damageType == DamageType::HarvestTool) {
        return args;
    }
    if (IsCriticalHit()) {
        const float multiplier =
            playerCore_.Stats().GetStat(PlayerStatTypeId::CriticalDamageMultiplier);
        // The stat is the whole factor, not an added share: 1.5 turns 10 damage into 15.
        args.damage = balance::RoundHalfEven(multiplier * static_cast<float>(args.damage));
        args.criticalDamage = true;
    }
    return args;
}

bool PlayerCriticalDamageModifier::IsCriticalHit() const {
    // The fraction of the stat is cut off before the lookup, so a crit rate of 12.9 gets the
    // chance for 12.
    const int critRate =
        engine::Mathf::TruncToInt(playerCore_.Stats().GetStat(PlayerStatTypeId::CritRate));
    return Helper::RollChance(configs_.RemoteGameConfig().bonusBalance.GetCritChance(critRate));
}

}  // namespace game
