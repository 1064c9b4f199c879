/*
 * Turns particle effects off or on when a resource's health has fallen to a threshold. The base
 * class decides whether it is reached and passes the answer on at the resource's initialisation
 * and at each hit; the two classes differ in what they do when it is true. On false neither
 * touches its effects, so health that rises again does not undo an earlier stop or start.
 */
#include "world/destructibles/DisableVfxOnHealthPercentage.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void DisableVfxOnHealthPercentage::Describe(engine::Schema<DisableVfxOnHealthPercentage>& s) {
    s.Field("vfxsToDisable", &DisableVfxOnHealthPercentage::vfxsToDisable);
    s.Field("disableHealthPercentage", &DisableVfxOnHealthPercentage::disableHealthPercentage);
}

void DisableVfxOnHealthPercentage::OnResourceInit(bool thresholdReached) {
    canDisable_ = thresholdReached;
    if (canDisable_) {
        StopAll();
    }
}

void DisableVfxOnHealthPercentage::OnResourceDamaged(bool thresholdReached) {
    if (thresholdReached) {
        StopAll();
    }
}

void DisableVfxOnHealthPercentage::StopAll() {
    for (const auto& particles : vfxsToDisable) {
        if (particles) {
            particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
}

void EnableVfxOnHealthPercentage::Describe(engine::Schema<EnableVfxOnHealthPercentage>& s) {
    s.Field("vfxsToEnable", &EnableVfxOnHealthPercentage::vfxsToEnable);
    s.Field("disableHealthPercentage", &EnableVfxOnHealthPercentage::disableHealthPercentage);
}

void EnableVfxOnHealthPercentage::OnResourceInit(bool thresholdReached) {
    canEnable_ = thresholdReached;
    if (canEnable_) {
        PlayAll();
    }
}

void EnableVfxOnHealthPercentage::OnResourceDamaged(bool thresholdReached) {
    if (thresholdReached) {
        PlayAll();
    }
}

void EnableVfxOnHealthPercentage::PlayAll() {
    for (const auto& particles : vfxsToEnable) {
        // Each further hit past the threshold comes through here again, so a running effect is
        // left alone and one that has ended is started again.
        if (particles && !particles->IsPlaying()) {
            particles->Play();
        }
    }
}

}  // namespace game
