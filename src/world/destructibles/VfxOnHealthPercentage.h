#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/HealthPercentageEffect.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

// Particle systems that change once the resource's health is down to the threshold, also when
// it is loaded that low.
class VfxOnHealthPercentage : public HealthPercentageEffect {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> vfxs;
    float threshold = 0.6F;

    bool IsObjectDamaged() const { return ThresholdReached(); }

protected:
    float Threshold() const override { return threshold; }
    void OnResourceInit(bool thresholdReached) override;
    void OnResourceDamaged(bool thresholdReached) override;
    virtual void Apply(engine::ParticleSystem& particles) = 0;

private:
    void ApplyAll();

    bool applies_ = false;  // whether the last initialisation found the threshold reached
};

// Smoke that stops (its particles cleared) once the resource is damaged enough.
class DisableVfxOnHealthPercentage final : public VfxOnHealthPercentage {
public:
    static void Describe(engine::Schema<DisableVfxOnHealthPercentage>& s);

protected:
    void Apply(engine::ParticleSystem& particles) override;
};

// Sparks that start once the resource is damaged enough; a playing one keeps playing.
class EnableVfxOnHealthPercentage final : public VfxOnHealthPercentage {
public:
    static void Describe(engine::Schema<EnableVfxOnHealthPercentage>& s);

protected:
    void Apply(engine::ParticleSystem& particles) override;
};

}  // namespace game
