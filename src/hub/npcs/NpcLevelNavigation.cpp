/*
 * Opens the expedition map, then looks up which level holds the NPC and opens that level in the
 * zone's dialog.
 */
#include "hub/npcs/NpcLevelNavigation.h"

#include <optional>

#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void OpenLevelWithNpc(IUIManager& ui, IZonesFacade& zones, const std::string& npcId,
                      bool forcedSmoothScroll) {
    // The map opens before the lookup, so the player gets it even when no level is found.
    ui.OpenDialog<ExpeditionMapDialog>();
    const std::optional<SpecificExpedition> level = zones.GetExpeditionWithNpc(npcId);
    if (!level.has_value()) {
        return;
    }
    if (auto* levels = ui.GetDialog<ExpeditionZoneLevelsDialog>()) {
        // Forget lets the opening run on by itself; this function returns without waiting for it.
        levels->Open(level->zoneName, level->levelIndex, forcedSmoothScroll).Forget();
    }
}

}  // namespace game
