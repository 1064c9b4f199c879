/*
 * Plays a music event when an animation clip raises "MusicStart", through the sound library handed
 * over in Construct.
 */
#include "audiofx/audio/Music.h"

#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Instantiator.h"

namespace game {

void Music::Describe(engine::Schema<Music>& s) {
    s.Field("MusicEvent", &Music::MusicEvent);
}

void Music::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &Music::Construct);
}

void Music::Construct(engine::SoundEventLibrary& library) {
    library_ = &library;
}

bool Music::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "MusicStart") {
        return false;
    }
    MusicStart();
    return true;
}

void Music::MusicStart() {
    // Until Construct has run library_ is null, and the request is dropped, not kept for later.
    if (library_ != nullptr && !MusicEvent.empty()) {
        library_->PlayMusic(MusicEvent, kFadeOutOthers);
    }
}

}  // namespace game
