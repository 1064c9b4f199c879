/*
 * Passes on the provider's current player, null included, and reads the position from that
 * player's transform.
 */
#include "player/gameplay/PlayerGameplayFacade.h"

#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerProviderService.h"

namespace game {

IDamageable* PlayerGameplayFacade::GetPlayer() {
    return playerCore_.PlayerProvider().GetPlayer();
}

engine::Vector3 PlayerGameplayFacade::GetPlayerPosition() {
    PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
    // Without a player the answer equals that for one standing at the origin.
    return player != nullptr ? player->transform()->Position() : engine::Vector3::zero;
}

}  // namespace game
