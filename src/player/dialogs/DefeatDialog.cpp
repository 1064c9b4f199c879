#include "player/dialogs/DefeatDialog.h"

#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

void DefeatDialog::OpenOver() {
    IMusicController* music = GetSounds() != nullptr ? GetSounds()->MusicController() : nullptr;
    if (music != nullptr) {
        music->HandleDefeat();
    }
}

}  // namespace game
