/*
 * Watches player hits on enemies pass by and, on a lucky roll, hands a halved copy aimed at
 * another enemy to the ricochet service. The original arguments are returned untouched on every
 * path.
 */
#include "combat/damage/PlayerRicochetChanceModifier.h"

#include <array>

#include "combat/actors/ActorEnemy.h"
#include "combat/damage/IRicochetService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/DamageArgsQueries.h"
#include "foundation/utils/Helper.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

DamageArgs PlayerRicochetChanceModifier::CalculateModifiedDamage(DamageArgs args) {
    if (!IsAttacker<PlayerBehaviour>(args) || !IsDamageTarget<ActorEnemy>(args)) {
        return args;
    }
    if (!Helper::RollChance(playerCore_.Stats().GetStat(PlayerStatTypeId::RicochetChance))) {
        return args;
    }
    engine::GameObject* targetObject = args.damageTarget->GetGameObject();
    // The struck enemy is excluded from the search; otherwise it would be the closest to its own
    // position.
    const std::array<ActorEnemy* const, 1> hit{targetObject->GetComponent<ActorEnemy>()};
    ActorEnemy* next =
        enemyFacade_.GetClosestEnemyTo(targetObject->transform()->Position(), std::span(hit));
    if (next == nullptr || next->Damageable() == nullptr) {
        return args;
    }
    DamageArgs ricochet = args;
    ricochet.damageTarget = next->Damageable();
    // The halves shrink until bounces stop: 8 damage can bounce as 4, then as 2, and the next
    // half, 1, is below the minimum.
    ricochet.damage = args.damage / 2;
    if (ricochet.damage >= kMinimumRicochetDamage) {
        ricochetService_.StartRicochetSequence(std::move(ricochet));
    }
    return args;
}

}  // namespace game
