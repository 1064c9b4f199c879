/*
 * Opens the expedition map and, where possible, a zone's level dialog on top of it, either for a
 * given level or for the first uncompleted level of the last unlocked zone. Without a UI manager
 * both functions do nothing.
 */
#include "objectives/kinds/ExpeditionMapShortcut.h"

#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

void ShowExpeditionLevel(UIManagerProvider* uiManagerProvider, IZonesFacade& zonesFacade,
                         ExpeditionZoneName zone, int levelIndex) {
    IUIManager* ui = uiManagerProvider != nullptr ? uiManagerProvider->UIManager : nullptr;
    if (ui == nullptr) {
        return;
    }
    const bool reached = zonesFacade.IsZoneReachedAndAvailable(zone);
    ui->OpenDialog<ExpeditionMapDialog>();
    // A zone that is not yet reached has no levels to offer, so the map just scrolls to it.
    if (!reached) {
        if (auto* map = ui->GetDialog<ExpeditionMapDialog>()) {
            map->ScrollTo(zone);
        }
        return;
    }
    if (auto* levels = ui->GetDialog<ExpeditionZoneLevelsDialog>()) {
        // Open is started without waiting for its result, so this function returns straight away.
        levels->Open(zone, levelIndex, true).Forget();
    }
}

void ShowCurrentZoneOpenLevel(UIManagerProvider* uiManagerProvider, IZonesFacade& zonesFacade) {
    IUIManager* ui = uiManagerProvider != nullptr ? uiManagerProvider->UIManager : nullptr;
    if (ui == nullptr) {
        return;
    }
    const ExpeditionZoneName zone = zonesFacade.GetLastUnlockedExpedition().zoneName;
    const ExpeditionLevelSaveData* open = zonesFacade.GetFirstNotCompletedLevel(zone);
    ui->OpenDialog<ExpeditionMapDialog>();
    // When the zone has no uncompleted level left, the player is left on the map.
    if (open == nullptr) {
        return;
    }
    if (auto* levels = ui->GetDialog<ExpeditionZoneLevelsDialog>()) {
        levels->Open(zone, open->levelIndex, true).Forget();
    }
}

}  // namespace game
