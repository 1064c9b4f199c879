/*
 * Looks up both chances in the player core's stats on every call, so a changed stat shows at the
 * next read.
 */
#include "player/PlayerResourceStats.h"

#include "player/core/IPlayerCoreFacade.h"

namespace game {

float PlayerResourceStats::DoubleResourceDamageChance() const {
    return playerCore_.Stats().GetStat(PlayerStatTypeId::DoubleResourceDamageChance);
}

float PlayerResourceStats::ExtraResourcesChance() const {
    return playerCore_.Stats().GetStat(PlayerStatTypeId::ExtraResources);
}

}  // namespace game
