/*
 * Tells the music controller when the nest object is enabled and disabled, and does nothing while
 * no controller can be reached.
 */
#include "nests/ui/ZombieNestMusicAdjuster.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

void ZombieNestMusicAdjuster::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ZombieNestMusicAdjuster::Construct);
}

void ZombieNestMusicAdjuster::OnEnable() {
    if (IMusicController* music = sounds_ != nullptr ? sounds_->MusicController() : nullptr) {
        music->HandleEnterNest();
    }
}

// The controller is looked up again here and not remembered from OnEnable.
void ZombieNestMusicAdjuster::OnDisable() {
    if (IMusicController* music = sounds_ != nullptr ? sounds_->MusicController() : nullptr) {
        music->HandleExitNest();
    }
}

}  // namespace game
