#include "world/triggers/PlayerProximityTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace game {

void PlayerProximityTrigger::OnEnter(engine::GameObject& triggeringObject) {
    CollisionTrigger::OnEnter(triggeringObject);
    playerInTrigger_ = true;
    onEnterTrigger_.Raise();
}

void PlayerProximityTrigger::OnExit(engine::GameObject& triggeringObject) {
    CollisionTrigger::OnExit(triggeringObject);
    playerInTrigger_ = false;
    onExitTrigger_.Raise();
}

void PlayerProximityTrigger::OnDisable() {
    // An inactive trigger reports nothing; the player is counted in again on the next enter.
    playerInTrigger_ = false;
}

void PlayerProximityTrigger::SetColliderSize(float size) {
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        box->SetSize({size, box->Size().y, size});
    }
}

}  // namespace game
