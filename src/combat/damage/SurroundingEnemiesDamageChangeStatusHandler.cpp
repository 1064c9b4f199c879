/*
 * Keeps one copy of the same damage modifier on the player's stats per nearby enemy, with held_
 * counting the copies added so far.
 */
#include "combat/damage/SurroundingEnemiesDamageChangeStatusHandler.h"

#include "player/core/IPlayerCoreFacade.h"

namespace game {

StatModifier SurroundingEnemiesDamageChangeStatusHandler::Modifier() const {
    return {PlayerStatTypeId::DamageAddition, StatModifierOperationTypeId::Increase, Setup().Value};
}

void SurroundingEnemiesDamageChangeStatusHandler::OnUpdate() {
    const int wanted = playerCore_.CoreCombat().GetEnemiesAroundPlayerCount();
    // From 1 held to 3 wanted adds two; from 3 to 1 the second loop removes two.
    for (; held_ < wanted; ++held_) {
        playerCore_.Stats().AddStatModifier(Modifier());
    }
    for (; held_ > wanted; --held_) {
        playerCore_.Stats().RemoveStatModifier(Modifier());
    }
}

void SurroundingEnemiesDamageChangeStatusHandler::OnLose() {
    // Ends at zero, so the destructor's repeated call removes nothing.
    for (; held_ > 0; --held_) {
        playerCore_.Stats().RemoveStatModifier(Modifier());
    }
}

}  // namespace game
