/*
 * Plays one sound where the object stands when its damageable dies. Awake finds the damageable,
 * OnEnable subscribes to its death and OnDisable unsubscribes.
 */
#include "audiofx/audio/SfxOnDeath.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

void SfxOnDeath::Describe(engine::Schema<SfxOnDeath>& s) {
    s.Field("sound", &SfxOnDeath::sound);
}

void SfxOnDeath::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &SfxOnDeath::Construct);
}

void SfxOnDeath::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void SfxOnDeath::Awake() {
    // Looked up once, so a damageable added later is not noticed.
    damageable_ = GetComponentInChildren<IDamageable>(true);
}

void SfxOnDeath::OnEnable() {
    if (damageable_ == nullptr) {
        return;
    }
    // Subscribed anew on each enable, so a death while disabled stays silent and is not made up
    // for later.
    death_ =
        engine::ScopedSubscription(damageable_->OnDeath(), [this](ActorView*, const DamageArgs&) {
            if (sounds_ != nullptr) {
                sounds_->PlayAt(sound, transform()->Position());
            }
        });
}

void SfxOnDeath::OnDisable() {
    death_.Reset();
}

}  // namespace game
