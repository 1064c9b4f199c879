/*
 * Helpers for blasts: one delivers a single hit and contains its failure, the other looks up the
 * player's tool.
 */
#include "combat/effects/BlastHit.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/player/IPlayerHarvestTool.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game::BlastHit {

void Deliver(IDamageFacade& damageFacade, const std::string& blastName, DamageArgs args) {
    // Only exceptions derived from std::exception stop here; anything else still reaches the
    // caller.
    try {
        damageFacade.ApplyDamage(std::move(args));
    } catch (const std::exception& error) {
        engine::log::Error("A hit of " + blastName + " failed: " + error.what());
    }
}

const IPlayerHarvestTool* PlayerTool() {
    // Looked up anew on each call, so no pointer to an earlier player is kept.
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    return player != nullptr ? player->GetComponent<IPlayerHarvestTool>() : nullptr;
}

}  // namespace game::BlastHit
