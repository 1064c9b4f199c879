#pragma once

#include "audiofx/vfx/ParticleBurstInfo.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The burst template's component: the particle system of its own object shows the burst.
class ParticleBurst : public engine::Component {
public:
    static void Describe(engine::Schema<ParticleBurst>&) {}

    engine::ParticleSystem* ParticleSystem() const { return system_.Get(); }
    // Shape scale, sprite, start size (when set), one burst of `amount` that is also the
    // particle limit, start speed (when set).
    void Setup(const ParticleBurstInfo& info);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ParticleSystem> system_;
};

}  // namespace game
