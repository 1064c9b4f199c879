#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/HealthPercentageEffect.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

// Stops effects (and clears their particles) once the resource's health is down to the
// threshold, also when it is loaded that low.
class DisableVfxOnHealthPercentage final : public HealthPercentageEffect {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> vfxsToDisable;
    float disableHealthPercentage = 0.6F;

    static void Describe(engine::Schema<DisableVfxOnHealthPercentage>& s);

    bool IsObjectDamaged() const { return ThresholdReached(); }

protected:
    float Threshold() const override { return disableHealthPercentage; }
    void OnResourceInit(bool thresholdReached) override;
    void OnResourceDamaged(bool thresholdReached) override;

private:
    void StopAll();

    bool canDisable_ = false;
};

// Plays effects (smoke from a struck car, say) once the resource's health is down to the
// threshold, also when it is loaded that low; a playing effect keeps playing.
class EnableVfxOnHealthPercentage final : public HealthPercentageEffect {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> vfxsToEnable;
    float disableHealthPercentage = 0.6F;  // the threshold at which the effects play

    static void Describe(engine::Schema<EnableVfxOnHealthPercentage>& s);

    bool IsObjectDamaged() const { return ThresholdReached(); }

protected:
    float Threshold() const override { return disableHealthPercentage; }
    void OnResourceInit(bool thresholdReached) override;
    void OnResourceDamaged(bool thresholdReached) override;

private:
    void PlayAll();

    bool canEnable_ = false;
};

}  // namespace game
