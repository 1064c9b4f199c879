/*
 * Listens for the actor's death while enabled and clears the listed particle systems when it
 * comes. Awake finds the health part that OnEnable subscribes to; without one, the effects are
 * left alone.
 */
#include "combat/actors/DisableEffectsOnDeath.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void DisableEffectsOnDeath::Describe(engine::Schema<DisableEffectsOnDeath>& s) {
    s.Field("particleSystems", &DisableEffectsOnDeath::particleSystems);
}

void DisableEffectsOnDeath::Awake() {
    health_ = GetComponent<IActorHealth>();
}

void DisableEffectsOnDeath::OnEnable() {
    if (health_ != nullptr) {
        death_ = engine::ScopedSubscription(health_->OnDeath(),
                                            [this](ActorView*, const DamageArgs&) { OnDeath(); });
    }
}

void DisableEffectsOnDeath::OnDeath() {
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
        // A reference that resolves to nothing is skipped, so one empty slot does not keep the
        // later systems running.
        if (engine::ParticleSystem* effect = system.Get()) {
            effect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
}

}  // namespace game
