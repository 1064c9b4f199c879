/*
 * Reparents the player under a platform or back to the root, and switches their collider, if there
 * is one, to match.
 */
#include "world/triggers/CarriedPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void SetPlayerCarried(engine::Transform& player, engine::Transform* carrier) {
    player.SetParent(carrier, true);
    if (auto* collider = player.gameObject()->GetComponent<engine::Collider>()) {
        collider->SetEnabled(carrier == nullptr);
    }
}

}  // namespace game
