#pragma once

#include "engine/physics/CharacterController.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game::session_test {

// The scene's spawn has placed the player, and its landing, which holds the player's controller
// while it plays, is over: the player can walk into triggers.
inline bool PlayerLanded(IPlayerGameplayFacade& gameplay) {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    const auto* controller =
        player != nullptr ? player->GetComponent<engine::CharacterController>() : nullptr;
    return gameplay.Spawner().PlayerHasSpawned() && controller != nullptr && controller->Enabled();
}

}  // namespace game::session_test
