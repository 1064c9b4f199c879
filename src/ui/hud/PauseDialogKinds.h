#pragma once

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

class MapTypeProvider;

// The pause dialogs of the modes above the UI layer, named by the composition, so the overlay
// opens the one that suits the map without knowing the modes.
struct PauseDialogKinds {
    DialogTypeId expedition;
    DialogTypeId zombieNests;
};

// Opens the pause dialog that suits the current map.
void OpenPauseDialog(IUIManager& manager, const MapTypeProvider& mapTypeProvider,
                     const PauseDialogKinds& pauseDialogs);

}  // namespace game
