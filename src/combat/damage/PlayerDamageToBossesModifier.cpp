/*
 * Passes the damage through WithShare when the player is the attacker and a boss the target, and
 * returns other hits as they came. The stat is read at each such hit, not cached.
 */
#include "combat/damage/PlayerDamageToBossesModifier.h"

#include "combat/actors/Boss.h"
#include "combat/damage/DamageShare.h"
#include "foundation/contracts/combat/DamageArgsQueries.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

DamageArgs PlayerDamageToBossesModifier::CalculateModifiedDamage(DamageArgs args) {
    if (IsAttacker<PlayerBehaviour>(args) && IsDamageTarget<Boss>(args)) {
        args.damage = WithShare(
            args.damage, playerCore_.Stats().GetStat(PlayerStatTypeId::DamageToBossesMultiplier));
    }
    return args;
}

}  // namespace game
