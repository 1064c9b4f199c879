/*
 * Plays one sound on enable and another on disable, both through Play, which picks positioned or
 * flat playback from is3D.
 */
#include "audiofx/audio/SoundOnEnableDisable.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

void SoundOnEnableDisable::Describe(engine::Schema<SoundOnEnableDisable>& s) {
    s.Field("onEnable", &SoundOnEnableDisable::onEnable);
    s.Field("onDisable", &SoundOnEnableDisable::onDisable);
    s.Field("is3D", &SoundOnEnableDisable::is3D);
}

void SoundOnEnableDisable::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &SoundOnEnableDisable::Construct);
}

void SoundOnEnableDisable::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void SoundOnEnableDisable::OnEnable() {
    Play(onEnable);
}

void SoundOnEnableDisable::OnDisable() {
    Play(onDisable);
}

void SoundOnEnableDisable::Play(const SoundEventKey& sound) {
    // An enable or disable that comes before Construct passes silently, and its sound is not
    // played later.
    if (sounds_ == nullptr) {
        return;
    }
    if (is3D) {
        // The position is read at the moment of the call and handed over once.
        sounds_->PlayAt(sound, transform()->Position());
    } else {
        sounds_->Play2D(sound);
    }
}

}  // namespace game
