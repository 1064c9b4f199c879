/*
 * Hands a localization key, a position and a lifetime to the informational dialog.
 */
#include "expeditions/map/MapWarning.h"

#include "engine/core/Log.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

void ShowMapWarning(IUIManager* uiManager, const engine::Vector3& position, const std::string& key,
                    float lifetime) {
    InformationalDialog* dialog =
        uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    // A null manager and a manager without the dialog end up here alike, so callers need not check
    // either before warning.
    if (dialog == nullptr) {
        engine::log::Error("[ExpeditionMap] No InformationalDialog to show \"" + key + "\" for " +
                           std::to_string(lifetime) + " s");
        return;
    }
    dialog->ShowLocalized(position, key, lifetime);
}

}  // namespace game
