/*
 * Applies one change to every set particle system in a list when the resource is initialised or
 * damaged with its threshold reached. The base class holds the list and decides when, while the
 * two subclasses supply Apply and name the shared fields for their schemas.
 */
#include "world/destructibles/VfxOnHealthPercentage.h"

#include "engine/render/ParticleSystem.h"

namespace game {

using ParticleList = std::vector<engine::Ref<engine::ParticleSystem>>;

void VfxOnHealthPercentage::OnResourceInit(bool thresholdReached) {
    applies_ = thresholdReached;
    if (applies_) {
        ApplyAll();
    }
}

// Nothing remembers an earlier application, so each damage call past the threshold runs ApplyAll
// again, and Apply must tolerate repeats.
void VfxOnHealthPercentage::OnResourceDamaged(bool thresholdReached) {
    if (thresholdReached) {
        ApplyAll();
    }
}

void VfxOnHealthPercentage::ApplyAll() {
    for (const auto& particles : vfxs) {
        if (particles) {
            Apply(*particles);
        }
    }
}

void DisableVfxOnHealthPercentage::Describe(engine::Schema<DisableVfxOnHealthPercentage>& s) {
    s.Field<ParticleList>("vfxsToDisable", &DisableVfxOnHealthPercentage::vfxs);
    s.Field<float>("disableHealthPercentage", &DisableVfxOnHealthPercentage::threshold);
}

void DisableVfxOnHealthPercentage::Apply(engine::ParticleSystem& particles) {
    // Clearing removes the particles already in the air too, so the effect vanishes at once
    // instead of fading out.
    particles.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

void EnableVfxOnHealthPercentage::Describe(engine::Schema<EnableVfxOnHealthPercentage>& s) {
    s.Field<ParticleList>("vfxsToEnable", &EnableVfxOnHealthPercentage::vfxs);
    // Named so in the templates, though it is the threshold at which the effects play.
    s.Field<float>("disableHealthPercentage", &EnableVfxOnHealthPercentage::threshold);
}

void EnableVfxOnHealthPercentage::Apply(engine::ParticleSystem& particles) {
    // Repeated hits come through here, so an effect that is already running is left alone.
    if (!particles.IsPlaying()) {
        particles.Play();
    }
}

}  // namespace game
