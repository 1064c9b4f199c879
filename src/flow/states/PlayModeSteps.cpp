/*
 * Small steps shared by the play states, written as free functions that keep no state and work
 * only on the services passed in.
 */
#include "flow/states/PlayModeSteps.h"

#include <string>

#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "flow/states/HarvestingState.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/utils/Constants.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

void StartExploreMusic(ISounds& sounds) {
    sounds.InitVolumes();
    // The controller may be null; then only the volumes are set. Init comes before the explore
    // track is forced.
    if (IMusicController* music = sounds.MusicController()) {
        music->Init();
        music->ForceMusicStateExplore();
    }
}

// The callback runs after this function has returned, so the machine itself must outlive the scene
// load.
void ReturnToCamp(IGameStateMachine& machine) {
    machine.EnterLoadSceneState(LoadSceneParameters(
        std::string(Constants::HUB_SCENE_NAME), false,
        [&machine] { machine.Enter<HarvestingState>(); }, 0.5F));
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
