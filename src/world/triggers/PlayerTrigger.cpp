/*
 * Keeps one death subscription on the current scene player. Each Update compares the address and a
 * liveness token, and a mismatch in either replaces the subscription. OnDisable forgets both, so
 * the next Update subscribes afresh, even to the same player.
 */
#include "world/triggers/PlayerTrigger.h"

#include "foundation/contracts/player/ScenePlayerHealth.h"

namespace game {

void PlayerTrigger::Update() {
    IActorHealth* player = ScenePlayerHealth::Get();
    if (player == watchedPlayer_ && (player == nullptr || !watchedAlive_.expired())) {
        return;
    }
    // A new player (or none) replaces the one watched before.
    playerDeath_.Reset();
    watchedPlayer_ = player;
    watchedAlive_.reset();
    if (player != nullptr) {
        watchedAlive_ = player->OnDeath().AliveToken();
        playerDeath_ = engine::ScopedSubscription(
            player->OnDeath(), [this](ActorView*, const DamageArgs&) { HandlePlayerDeath(); });
    }
}

void PlayerTrigger::OnDisable() {
    playerDeath_.Reset();
    watchedPlayer_ = nullptr;
    watchedAlive_.reset();
}

}  // namespace game
