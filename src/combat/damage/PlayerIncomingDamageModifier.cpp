/*
 * Passes the damage through WithShare when the player is the target, whoever attacks. The stat is
 * read at each such hit, not cached.
 */
#include "combat/damage/PlayerIncomingDamageModifier.h"

#include "combat/damage/DamageShare.h"
#include "foundation/contracts/combat/DamageArgsQueries.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

DamageArgs PlayerIncomingDamageModifier::CalculateModifiedDamage(DamageArgs args) {
    if (IsDamageTarget<PlayerBehaviour>(args)) {
        args.damage =
            WithShare(args.damage, playerCore_.Stats().GetStat(PlayerStatTypeId::IncomingDamage));
    }
    return args;
}

}  // namespace game
