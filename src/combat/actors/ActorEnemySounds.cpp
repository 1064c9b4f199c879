/*
 * Turns combat events into sounds at the enemy's position. OnInit subscribes to damage and death
 * on the health part and to the notice event on the combat part, and every handler ends in Play.
 * Unsubscribe drops all three subscriptions when a scene change starts.
 */
#include "combat/actors/ActorEnemySounds.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/ICombat.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void ActorEnemySounds::Describe(engine::Schema<ActorEnemySounds>& s) {
    s.Field("hitSoundEvent", &ActorEnemySounds::hitSoundEvent);
    s.Field("deathSoundEvent", &ActorEnemySounds::deathSoundEvent);
    s.Field("noticeSoundEvent", &ActorEnemySounds::noticeSoundEvent);
}

void ActorEnemySounds::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ActorEnemySounds::Construct);
}

void ActorEnemySounds::Construct(engine::SoundEventLibrary& sounds) {
    sounds_ = &sounds;
}

void ActorEnemySounds::OnInit(ActorView& actorView) {
    IActorHealth* health = nullptr;
    // Each part is looked up separately: an enemy without combat still has hit and death sounds,
    // and one without health still has its notice sound.
    if (actorView.TryGet(health)) {
        hit_ = engine::ScopedSubscription(health->OnDamageTaken(),
                                          [this](const DamageArgs&) { Play(hitSoundEvent); });
        death_ = engine::ScopedSubscription(
            health->OnDeath(), [this](ActorView*, const DamageArgs&) { Play(deathSoundEvent); });
    }
    ICombat* combat = nullptr;
    if (actorView.TryGet(combat)) {
        notice_ =
            engine::ScopedSubscription(combat->OnNotified(), [this] { Play(noticeSoundEvent); });
    }
}

void ActorEnemySounds::Unsubscribe() {
    hit_.Reset();
    death_.Reset();
    notice_.Reset();
}

void ActorEnemySounds::Play(const std::string& soundEvent) {
    // The library arrives in Construct, while the subscriptions are made in OnInit, so an event
    // raised between the two finds no library and stays silent.
    if (sounds_ != nullptr && !soundEvent.empty()) {
        sounds_->PlayAt(soundEvent, transform()->Position());
    }
}

}  // namespace game
