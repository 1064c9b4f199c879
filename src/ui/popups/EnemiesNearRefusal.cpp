/*
 * Tells a caller whether living enemies block its action, and shows the player a message over the
 * pressed button if they do.
 */
#include "ui/popups/EnemiesNearRefusal.h"

#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IEnemyTrigger.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

bool RefuseWhileEnemiesNear(const IEnemyTrigger* enemies, IUIManager* uiManager,
                            const Button* button) {
    if (enemies == nullptr || !enemies->IsAnyAliveEnemyInTrigger()) {
        return false;
    }
    auto* messages = uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    // The refusal does not depend on the message: with no dialog or button the function still
    // returns true, only silently.
    if (messages != nullptr && button != nullptr) {
        messages->ShowLocalized(button->transform()->Position(), ENEMIES_NEAR,
                                kEnemiesNearMessageSeconds);
    }
    return true;
}

}  // namespace game
