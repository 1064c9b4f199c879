/*
 * Shows a short message at a shop button through the screen's informational dialog, either from a
 * localization key or from finished text.
 */
#include "shop/buttons/ButtonMessage.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

void ShowButtonMessage(IUIManager* uiManager, const engine::Component& button,
                       const std::string& key) {
    // A null manager counts as a screen without the dialog: the key is logged and nothing is
    // shown.
    auto* info = uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr) {
        engine::log::Error("[Shop] No informational dialog for " + key);
        return;
    }
    info->ShowLocalized(button.transform()->Position(), key, kButtonMessageSeconds);
}

void ShowButtonMessageText(IUIManager* uiManager, const engine::Component& button,
                           std::string text) {
    auto* info = uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr) {
        engine::log::Error("[Shop] No informational dialog for " + text);
        return;
    }
    // The text is moved only in this last step, because the error path above still needs it for
    // the log.
    info->Show(button.transform()->Position(), std::move(text), kButtonMessageSeconds);
}

}  // namespace game
