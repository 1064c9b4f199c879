/*
 * Adds up time since the last Reset and turns the listed colliders off once the delay is reached.
 */
#include "combat/projectiles/DelayedDisableColliders.h"

namespace game {

void DelayedDisableColliders::Describe(engine::Schema<DelayedDisableColliders>& s) {
    s.Field("colliders", &DelayedDisableColliders::colliders);
    s.Field("disableDelay", &DelayedDisableColliders::disableDelay);
}

void DelayedDisableColliders::Reset() {
    SetCollidersEnabled(true);
    timer_ = 0.0F;
}

void DelayedDisableColliders::Process(float& deltaTime) {
    timer_ += deltaTime;
    // The timer runs on, so each later call switches them off again until Reset; with a delay of 0
    // the first call does it.
    if (timer_ >= disableDelay) {
        SetCollidersEnabled(false);
    }
}

void DelayedDisableColliders::SetCollidersEnabled(bool value) {
    for (const auto& collider : colliders) {
        if (engine::Collider* target = collider.Get()) {
            target->SetEnabled(value);
        }
    }
}

}  // namespace game
