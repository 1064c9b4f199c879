/*
 * Answers each damage event of the actor's health part with a particle effect and a short flash.
 * OnInit finds the flash part and subscribes, and Unsubscribe ends it.
 */
#include "combat/actors/HitEffectDisplay.h"

#include "combat/actors/ActorView.h"
#include "foundation/contracts/audiofx/IHitFlash.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void HitEffectDisplay::Describe(engine::Schema<HitEffectDisplay>& s) {
    s.Field("hitVFX", &HitEffectDisplay::hitVFX);
}

void HitEffectDisplay::OnInit(ActorView& actorView) {
    hitFlash_ = GetComponentInChildren<IHitFlash>(true);
    IActorHealth* health = actorView.Get<IActorHealth>();
    if (health == nullptr) {
        return;
    }
    damageTaken_ =
        engine::ScopedSubscription(health->OnDamageTaken(), [this](const DamageArgs&) { OnHit(); });
}

void HitEffectDisplay::Unsubscribe() {
    damageTaken_.Reset();
}

// The two reactions are independent: an actor lacking the particle effect still flashes, and one
// lacking the flash part still plays the effect.
void HitEffectDisplay::OnHit() {
    if (engine::ParticleSystem* effect = hitVFX.Get()) {
        effect->Play();
    }
    if (hitFlash_ != nullptr) {
        hitFlash_->HitFlash(kHitFlashSeconds);
    }
}

}  // namespace game
