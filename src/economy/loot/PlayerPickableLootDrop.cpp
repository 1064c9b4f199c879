/*
 * Routes trigger and collision contacts into one test, which calls PickUp when the other object is
 * the one that carries the current PlayerBehaviour.
 */
#include "economy/loot/PlayerPickableLootDrop.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/GameObject.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

// Only the player's own object collects it, whatever its layer.
void PlayerPickableLootDrop::CollectOnPlayerContact(const engine::Collider& other) {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    // With no player instance nothing is collected, and a raised block flag wins over a real
    // contact.
    if (!BlockCollisionPickup() && player != nullptr &&
        other.gameObject() == player->gameObject()) {
        PickUp();
    }
}

void PlayerPickableLootDrop::OnTriggerEnter(engine::Collider& other) {
    CollectOnPlayerContact(other);
}

void PlayerPickableLootDrop::OnCollisionEnter(const engine::Collision& collision) {
    // A collision without a collider is ignored.
    if (collision.collider != nullptr) {
        CollectOnPlayerContact(*collision.collider);
    }
}

}  // namespace game
