/*
 * Finds the levels and map dialogs through the UI manager, which is read from the provider on each
 * call, so a changed manager is picked up. A missing manager counts as having no dialog.
 */
#include "expeditions/map/ExpeditionMapTransition.h"

#include <utility>

#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void ExpeditionMapTransition::CloseZoneLevelsDialog() {
    IUIManager* ui = uiManagerProvider_.UIManager;
    auto* levels = ui != nullptr ? ui->GetDialog<ExpeditionZoneLevelsDialog>() : nullptr;
    if (levels != nullptr && levels->IsActive()) {
        levels->Close();
    }
}

void ExpeditionMapTransition::PlayExpeditionStartAnimation(ExpeditionZoneName zone,
                                                           std::function<void()> onCompleted) {
    IUIManager* ui = uiManagerProvider_.UIManager;
    auto* map = ui != nullptr ? ui->GetDialog<ExpeditionMapDialog>() : nullptr;
    if (map == nullptr || !map->IsActive()) {
        // The callback runs before this method returns, so the caller must be ready for it.
        // Otherwise the map dialog takes it over.
        std::move(onCompleted)();
        return;
    }
    map->PlayExpeditionStartAnimation(zone, std::move(onCompleted));
}

}  // namespace game
