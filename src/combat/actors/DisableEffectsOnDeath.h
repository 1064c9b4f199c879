#pragma once

#include <vector>

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class IActorHealth;

// Stops the actor's effects when it dies: each listed system and its children stop emitting
// and drop the particles already shown.
class DisableEffectsOnDeath final : public ActorComponent {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;  // set on the template

    static void Describe(engine::Schema<DisableEffectsOnDeath>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { death_.Reset(); }

private:
    void OnDeath();

    IActorHealth* health_ = nullptr;
    engine::ScopedSubscription death_;
};

}  // namespace game
