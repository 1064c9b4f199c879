/*
 * Sums the stats of the pieces that the current player's equipment plugin reports, looked up
 * afresh on each call.
 */
#include "player/core/EquippedStats.h"

#include "engine/math/Mathf.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

EquippedStats EquippedStats::OfCurrentPlayer() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    IPlayerEquipmentPlugin* equipment =
        player != nullptr ? player->GetPlugin<IPlayerEquipmentPlugin>() : nullptr;
    EquippedStats total;
    // Covers a missing player as well as a player without the plugin.
    if (equipment == nullptr) {
        return total;
    }
    for (const Equipment* item : equipment->GatherAllEquippedItems()) {
        const auto [attack, health] = equipment->GetEquipmentStats(*item);
        // Plain signed addition would be undefined on overflow; this stops at the int limit.
        total.attack = engine::Mathf::SaturatingAdd(total.attack, attack);
        total.health = engine::Mathf::SaturatingAdd(total.health, health);
    }
    return total;
}

}  // namespace game
