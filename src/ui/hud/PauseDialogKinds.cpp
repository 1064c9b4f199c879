/*
 * Picks the pause dialog by map type: two modes open by the type id the composition supplied, and
 * the rest fall back to PauseDialog.
 */
#include "ui/hud/PauseDialogKinds.h"

#include "foundation/contracts/world/MapTypeProvider.h"
#include "ui/hud/PauseDialog.h"

namespace game {

void OpenPauseDialog(IUIManager& manager, const MapTypeProvider& mapTypeProvider,
                     const PauseDialogKinds& pauseDialogs) {
    switch (mapTypeProvider.MapType()) {
        case MapType::ZombieNest:
            // Opened asynchronously with the result dropped, so this call may return before the
            // dialog is up.
            manager.OpenDialogAsync(pauseDialogs.zombieNests, {}).Forget();
            break;
        case MapType::Expedition:
            manager.OpenDialog(pauseDialogs.expedition.type, {});
            break;
        default:
            manager.OpenDialog<PauseDialog>();
            break;
    }
}

}  // namespace game
