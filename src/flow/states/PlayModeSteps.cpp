#include "flow/states/PlayModeSteps.h"

#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

void StartExploreMusic(ISounds& sounds) {
    sounds.InitVolumes();
    if (IMusicController* music = sounds.MusicController()) {
        music->Init();
        music->ForceMusicStateExplore();
    }
}

void ToggleRunDialogs(IUIManager& uiManager, bool paused) {
    if (paused) {
        uiManager.CloseDialog<GameplayDialog>();
        uiManager.CloseDialog<ExpeditionGameplayDialog>();
    } else {
        uiManager.OpenDialog<GameplayDialog>();
        uiManager.OpenDialog<ExpeditionGameplayDialog>();
    }
}

}  // namespace game
