/*
 * Looks up PlayerBehaviour's current instance on every call, caching nothing.
 */
#include "player/core/PlayerProviderService.h"

#include "player/behaviour/PlayerBehaviour.h"

namespace game {

PlayerBehaviour* PlayerProviderService::GetPlayer() {
    return PlayerBehaviour::Instance();
}

}  // namespace game
