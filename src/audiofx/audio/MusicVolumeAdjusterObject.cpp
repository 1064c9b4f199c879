/*
 * Feeds the music controller the player's and this object's positions on each Update, and has it
 * drop the external volume whenever the object is enabled or disabled, so no lowered level
 * outlasts it.
 */
#include "audiofx/audio/MusicVolumeAdjusterObject.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void MusicVolumeAdjusterObject::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &MusicVolumeAdjusterObject::Construct);
}

void MusicVolumeAdjusterObject::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void MusicVolumeAdjusterObject::OnEnable() {
    Reset();
}

void MusicVolumeAdjusterObject::OnDisable() {
    Reset();
}

void MusicVolumeAdjusterObject::Reset() {
    if (IMusicController* music = sounds_ != nullptr ? sounds_->MusicController() : nullptr) {
        music->ResetMusicVolumeExternal();
    }
}

void MusicVolumeAdjusterObject::Update() {
    // The controller and the player are looked up anew each time and may be missing; the volume is
    // then left as it was.
    IMusicController* music = sounds_ != nullptr ? sounds_->MusicController() : nullptr;
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (music != nullptr && player != nullptr) {
        music->UpdateMusicVolumeByDistance(player->transform()->Position(),
                                           transform()->Position());
    }
}

}  // namespace game
