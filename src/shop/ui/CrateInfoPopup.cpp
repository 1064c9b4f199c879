/*
 * Looks up a crate type's drop chances, finds the crate panel inside the informational dialog and
 * shows the chances there. Each failed lookup logs an error and returns, so nothing is shown half
 * filled.
 */
#include "shop/ui/CrateInfoPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/CrateInfoWidget.h"

namespace game {

void ShowCrateDropChances(IUIManager& uiManager, IShopManager& shopManager, CrateType crateType,
                          engine::Transform& pivot) {
    const std::string crate = std::to_string(static_cast<int>(crateType));
    const auto chances = shopManager.Crates().GetDropChances(crateType);
    // Checked before the dialog is requested, so a crate without chances never touches the UI.
    if (!chances) {
        engine::log::Error("[Crates] Crate type " + crate + " has no drop chances to show");
        return;
    }
    auto* informational = uiManager.GetDialog<InformationalDialog>();
    CrateInfoWidget* panel =
        informational != nullptr
            ? informational->gameObject()->GetComponentInChildren<CrateInfoWidget>(true)
            : nullptr;
    // Covers both a missing dialog and a dialog without the widget, since the lookup above yields
    // null for either.
    if (panel == nullptr) {
        engine::log::Error("[Crates] No crate information panel to show crate type " + crate);
        return;
    }
    panel->Show(pivot, *chances);
}

}  // namespace game
