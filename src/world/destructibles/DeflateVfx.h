#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/HealthPercentageEffect.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class ISounds;

// An inflatable resource that deflates once, with its effects and a sound each, when a hit takes
// its health down to the threshold. One loaded already that low counts as deflated.
class DeflateVfx final : public HealthPercentageEffect, public engine::IInjectable {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> deflateVfxParticles;
    float deflateHealthPercentage = 0.6F;

    static void Describe(engine::Schema<DeflateVfx>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);

    bool IsObjectDeflated() const { return ThresholdReached(); }

protected:
    float Threshold() const override { return deflateHealthPercentage; }
    void OnResourceInit(bool thresholdReached) override { hasDeflated_ = thresholdReached; }
    void OnResourceDamaged(bool thresholdReached) override;

private:
    void Deflate();

    ISounds* sounds_ = nullptr;
    bool hasDeflated_ = false;
};

}  // namespace game
