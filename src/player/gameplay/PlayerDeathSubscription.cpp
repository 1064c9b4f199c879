/*
 * Looks the player up once, at construction, and connects the given callback to that player's
 * death event.
 */
#include "player/gameplay/PlayerDeathSubscription.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

PlayerDeathSubscription::PlayerDeathSubscription(IPlayerGameplayFacade& playerGameplay,
                                                 std::function<void()> onDeath) {
    IDamageable* player = playerGameplay.GetPlayer();
    if (player == nullptr) {
        engine::log::Error(kNoPlayerError);
        return;
    }
    // The lambda owns the callback and drops the event's arguments; whatever the callback captured
    // must stay valid until the subscription ends.
    death_ = engine::ScopedSubscription(
        player->OnDeath(),
        [onDeath = std::move(onDeath)](ActorView*, const DamageArgs&) { onDeath(); });
}

}  // namespace game
