/*
 * Plays the splash's particles and times their end with one delayed call. Construct fixes the
 * wait, Play starts the effect and the delay, and Finish stops emission and tells subscribers.
 * Construct must come before Play, or the wait is zero.
 */
#include "audiofx/vfx/DeathSplashVfx.h"

#include "engine/di/Instantiator.h"
#include "foundation/utils/Async.h"

namespace game {

void DeathSplashVfx::Describe(engine::Schema<DeathSplashVfx>& s) {
    s.Field("deathSplashEffect", &DeathSplashVfx::deathSplashEffect);
    s.Field("delayOfPooling", &DeathSplashVfx::delayOfPooling);
}

void DeathSplashVfx::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &DeathSplashVfx::Construct);
}

void DeathSplashVfx::Construct() {
    life_ = delayOfPooling;
}

void DeathSplashVfx::Play() {
    if (engine::ParticleSystem* effect = deathSplashEffect.Get()) {
        effect->Play(true);
    }
    // Without this, an earlier Play's delay would end the new one early.
    Async::Stop(pending_);
    pending_ = Async::DelayScaled(life_, [self = engine::Ref<DeathSplashVfx>(this)] {
        if (DeathSplashVfx* splash = self.Get()) {
            splash->Finish();
        }
    });
}

void DeathSplashVfx::Finish() {
    if (engine::ParticleSystem* effect = deathSplashEffect.Get()) {
        effect->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    }
    pending_ = {};
    OnFinish.Raise(*this);
}

}  // namespace game
